/*
 * Tests the dialog manager through a sample dialog and some templates built on the spot: focus,
 * tab and group order, mnemonics, the default button, modal loops, placement and decoding.
 * Modeless tests create the dialog, send keys and call PumpDialog before they look at the focus or
 * the commands. Modal tests must queue their keys, clicks and checks before RunSample, which
 * returns only when the dialog is over; the queued checks run inside its loop. An entry in
 * Reactions answers one message on behalf of the dialog procedure and has to be set before that
 * message arrives.
 */
#include "DialogTestSupport.h"

#include "platform/api/controls.h"
#include "platform/api/menu.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/user/dialogs/DialogTemplate.h"
#include "platform/user/menus/MenuDump.h"

namespace desk16 {
namespace {

TEST_F(DialogTest, TheFocusGoesToTheFirstTabStopOrWhereTheProcedurePutIt) {
  HWND dialog = CreateSample(HWND());
  EXPECT_EQ(FocusId(), kCheck);
  DestroyWindow(dialog);

  // WM_INITDIALOG brings in wParam the control that is due to get the focus. Returning FALSE tells
  // the manager that the procedure has set the focus itself; with TRUE it would go to the check
  // box after all.
  Reactions()[WM_INITDIALOG] = [](HWND made, WPARAM firstTabStop, LPARAM) {
    EXPECT_EQ(GetDlgCtrlID(HWND(firstTabStop)), kCheck);
    SetFocus(GetDlgItem(made, IDCANCEL));
    return std::optional<BOOL>(FALSE);
  };
  dialog = CreateSample(HWND());
  EXPECT_EQ(FocusId(), IDCANCEL);
  EXPECT_EQ(GetActiveWindow(), dialog);
}

// The focus starts on the check box, so the fifth Tab comes back to it. The radio buttons count as
// one stop: B and C are reached by arrows, not by Tab.
TEST_F(DialogTest, TabAndShiftTabWalkTheTabStopsInOrderAndWrap) {
  HWND dialog = CreateSample(HWND());
  std::vector<INT> forward;
  for (int step = 0; step < 5; ++step) {
    Key(VK_TAB);
    PumpDialog(dialog);
    forward.push_back(FocusId());
  }
  EXPECT_EQ(forward, (std::vector<INT>{kRadioA, IDOK, IDCANCEL, kApply, kCheck}));
  // Going backwards from the first stop wraps to the last one, Apply.
  Key(VK_TAB, {VK_SHIFT});
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), kApply);
  // FALSE asks for the next stop rather than the previous one, and after the last that is the
  // first.
  EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, kApply), FALSE),
            GetDlgItem(dialog, kCheck));
}

// The tab order after OK is Cancel, Apply, check box. With the first two out of reach a single Tab
// has to pass both and wrap.
TEST_F(DialogTest, TabAndTheArrowsPassOverWhatIsDisabledOrHidden) {
  HWND dialog = CreateSample(HWND());
  EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
  ShowWindow(GetDlgItem(dialog, kApply), SW_HIDE);
  EnableWindow(GetDlgItem(dialog, kRadioB), FALSE);
  SetFocus(GetDlgItem(dialog, IDOK));
  Key(VK_TAB);
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), kCheck) << "past the disabled Cancel and the hidden Apply";
  SetFocus(GetDlgItem(dialog, kRadioA));
  Key(VK_DOWN);
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), kRadioC) << "past the disabled radio button";
}

TEST_F(DialogTest, AModelessDialogGetsItsFocusBackWhenActivatedAgain) {
  HWND dialog = CreateSample(HWND());
  SetFocus(GetDlgItem(dialog, kApply));
  // A new top-level window takes the activation, so the dialog has to remember which control had
  // the focus.
  HWND other = MakeTopLevel("Other");
  ASSERT_EQ(GetActiveWindow(), other);
  PumpDialog(dialog);
  SetActiveWindow(dialog);
  PumpDialog(dialog);
  // Apply is not the first tab stop, so this tells a restored focus from one set afresh.
  EXPECT_EQ(FocusId(), kApply);
}

TEST_F(DialogTest, ArrowsStayWithinTheGroupAndChooseTheRadioButtonMovedTo) {
  HWND dialog = CreateSample(HWND());
  SetFocus(GetDlgItem(dialog, kRadioA));
  std::vector<INT> visited;
  // From A the keys lead to B, C, round to A, back round to C, and Right goes on like Down to A
  // again.
  for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP, VK_RIGHT}) {
    Key(key);
    PumpDialog(dialog);
    visited.push_back(FocusId());
  }
  EXPECT_EQ(visited, (std::vector<INT>{kRadioB, kRadioC, kRadioA, kRadioC, kRadioA}));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioC), BST_UNCHECKED);
  // Each arrow also clicks the button it reaches, so the commands match the visits one for one.
  // The SetFocus at the start sent none.
  EXPECT_EQ(Commands(), (std::vector<UINT>{kRadioB, kRadioC, kRadioA, kRadioC, kRadioA}));
  // TRUE asks for the previous item, which from the first of the group is the last.
  EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, kRadioA), TRUE),
            GetDlgItem(dialog, kRadioC));
}

TEST_F(DialogTest, APlainWindowsKeysThroughIsDialogMessageWalkItsControls) {
  HWND window = MakeTopLevel("Plain");
  for (UINT id : {1, 2}) {
    CreateWindow("BUTTON", id == 1 ? "One" : "Two",
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | (id == 1 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                 10, static_cast<INT>(10 + id * 30), 80, 24, window, ChildIdMenu(id), HINSTANCE(),
                 nullptr);
  }
  SetFocus(GetDlgItem(window, 1));
  Key(VK_TAB);
  PumpDialog(window);
  EXPECT_EQ(FocusId(), 2);
  EXPECT_EQ(GetWindowLong(GetDlgItem(window, 1), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON)
      << "only a dialog moves the heavy border";
}

// One modal run. Each entry of keys is a key with the modifiers held during it, result is what the
// dialog returns, and commands are the ids its procedure hears, in order. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits or underscores.
struct EndingCase {
  const char* name;
  std::vector<std::pair<UINT, std::vector<UINT>>> keys;
  INT result;
  std::vector<UINT> commands;
};

class DialogEndingTest : public DialogTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(DialogEndingTest, EnterPressesTheDefaultOrFocusedButtonAndEscCancels) {
  // The keys are queued before the dialog exists and its modal loop takes them up. The last key of
  // a case must close the dialog.
  for (const auto& [key, held] : GetParam().keys) {
    FeedKey(key, held);
  }
  EXPECT_EQ(RunSample(HWND()), GetParam().result);
  EXPECT_EQ(Commands(), GetParam().commands);
}

// The focus starts on the check box, where Enter falls to the default, OK. One Shift+Tab reaches
// Apply and a second reaches Cancel, so Enter then presses those instead. Apply leaves the dialog
// open, which is why its cases need a closing Esc. Ctrl+Esc and Alt+Esc add no command, so the
// Enter after them still finds the dialog running.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogEndingTest,
    ::testing::Values(EndingCase{"EnterOnACheckBox", {{VK_RETURN, {}}}, IDOK, {IDOK}},
                      EndingCase{"Esc", {{VK_ESCAPE, {}}}, IDCANCEL, {IDCANCEL}},
                      EndingCase{"EnterOnCancel",
                                 {{VK_TAB, {VK_SHIFT}}, {VK_TAB, {VK_SHIFT}}, {VK_RETURN, {}}},
                                 IDCANCEL,
                                 {IDCANCEL}},
                      EndingCase{"EnterOnApplyThenEsc",
                                 {{VK_TAB, {VK_SHIFT}}, {VK_RETURN, {}}, {VK_ESCAPE, {}}},
                                 IDCANCEL,
                                 {kApply, IDCANCEL}},
                      EndingCase{
                          "CtrlEscAndAltEscAreTheWindowManagersNotCancel",
                          {{VK_ESCAPE, {VK_CONTROL}}, {VK_ESCAPE, {VK_MENU}}, {VK_RETURN, {}}},
                          IDOK,
                          {IDOK}},
                      EndingCase{"AltAndAMnemonicPressesItsButton",
                                 {{'P', {VK_MENU}}, {VK_ESCAPE, {}}},
                                 IDCANCEL,
                                 {kApply, IDCANCEL}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, AnEditKeepsItsLettersAndAltMakesThemMnemonics) {
  DialogTemplateWriter writer(WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 160, 60}, "Edit");
  // The label has no WS_TABSTOP, so the initial focus passes over it to the edit.
  writer.Add(DIALOG_CLASS_STATIC, 1, WS_VISIBLE, RECT{4, 4, 40, 14}, "&Name:");
  writer.Add(DIALOG_CLASS_EDIT, 2, WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{44, 4, 150, 16}, "");
  writer.Add(DIALOG_CLASS_BUTTON, IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
             RECT{44, 24, 94, 38}, "&OK");
  HWND dialog = CreateDialogIndirect(HINSTANCE(), writer.Bytes().data(), writer.Bytes().size(),
                                     HWND(), SampleProcedure);
  ASSERT_EQ(FocusId(), 2);
  // N and O are also the mnemonics of the label and of OK. No Shift is held, so they arrive as
  // lower-case letters.
  for (UINT key : {'N', 'O'}) {
    Key(key);
  }
  PumpDialog(dialog);
  char text[16];
  GetDlgItemText(dialog, 2, text, sizeof text);
  EXPECT_STREQ(text, "no") << "the letters are the edit's, not mnemonics";
  Key(VK_TAB);
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), IDOK);
  Key('N', {VK_MENU});
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), 2) << "the label's mnemonic leads into the edit";
  // The selection runs from 0 to 2, the length of "no".
  EXPECT_EQ(SendDlgItemMessage(dialog, 2, EM_GETSEL, 0, 0), MAKELRESULT(0, 2))
      << "its whole text selected";
  // OK is the dialog's default, so it keeps the heavy border when the focus leaves it for a
  // control that is no push button.
  EXPECT_EQ(GetWindowLong(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  Key(VK_RETURN);
  PumpDialog(dialog);
  // The edit's own notifications come as commands of its id too.
  ASSERT_FALSE(Commands().empty());
  EXPECT_EQ(Commands().back(), static_cast<UINT>(IDOK)) << "Enter in the edit presses the default";
}

TEST_F(DialogTest, TheHeavyBorderFollowsTheFocusedPushButton) {
  HWND dialog = CreateSample(HWND());
  // The low four bits of a button's style hold its type.
  auto kind = [&](INT id) { return GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE) & 0x0F; };
  std::vector<std::vector<LONG>> kinds;
  // Each row is taken after one Shift+Tab, so it shows which button is heavy while the focus
  // stands on that stop.
  for (int step = 0; step < 4; ++step) {
    Key(VK_TAB, {VK_SHIFT});
    PumpDialog(dialog);
    kinds.push_back({kind(IDOK), kind(IDCANCEL), kind(kApply)});
  }
  const LONG push = BS_PUSHBUTTON;
  const LONG heavy = BS_DEFPUSHBUTTON;
  // Apply, Cancel, OK, then the radio button: the dialog's own default comes back.
  EXPECT_EQ(
      kinds,
      (std::vector<std::vector<LONG>>{
          {push, push, heavy}, {push, heavy, push}, {heavy, push, push}, {heavy, push, push}}));
  // Only the border moved with the focus: the default id is still OK, in the low word, with
  // DC_HASDEFID in the high word to say that there is one.
  EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));

  // The focus is on a radio button now, so the new default shows at once: OK loses the border and
  // Apply gains it.
  SendMessage(dialog, DM_SETDEFID, kApply, 0);
  EXPECT_EQ((std::vector<LONG>{kind(IDOK), kind(IDCANCEL), kind(kApply)}),
            (std::vector<LONG>{push, push, heavy}));
  Key(VK_RETURN);
  PumpDialog(dialog);
  EXPECT_EQ(Commands().back(), static_cast<UINT>(kApply)) << "Enter presses the new default";
}

TEST_F(DialogTest, AMnemonicMovesToItsControlOrToTheControlAfterItsLabel) {
  HWND dialog = CreateSample(HWND());
  SetFocus(GetDlgItem(dialog, IDOK));
  Key('N', {VK_MENU});
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), kCheck) << "the label leads to the check box after it";
  // A mnemonic found through a label only moves the focus; the check box's own, H below, also
  // clicks it.
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_UNCHECKED);

  Key('B');  // a button takes no characters, so the letter alone is the mnemonic
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), kRadioB);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), BST_CHECKED);

  Key('H', {VK_MENU});
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), kCheck);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);

  // The count is taken just before the key, so beeps made earlier do not matter.
  int beeps = display.Beeps();
  Key('Z');
  PumpDialog(dialog);
  EXPECT_EQ(display.Beeps(), beeps + 1) << "a letter that leads nowhere beeps";
  EXPECT_EQ(FocusId(), kCheck);
}

TEST_F(DialogTest, AModalDialogDisablesItsOwnerAndGivesItTheActivationBack) {
  HWND owner = MakeTopLevel("Owner");
  ASSERT_EQ(GetActiveWindow(), owner);
  // This runs inside RunSample, once the modal loop asks for input. GetParent of a popup gives its
  // owner, which ties the active window to this one.
  FeedCheck([owner] {
    EXPECT_FALSE(IsWindowEnabled(owner));
    HWND active = GetActiveWindow();
    EXPECT_NE(active, owner);
    EXPECT_EQ(GetParent(active), owner);
    EXPECT_TRUE(IsChild(active, GetFocus()));
  });
  FeedClick(POINT{30, 30});  // a click on the owner goes nowhere
  FeedKey(VK_ESCAPE);
  EXPECT_EQ(RunSample(owner), IDCANCEL);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  // A disabled window gets no mouse messages, so the click must leave no trace in the owner's log.
  EXPECT_EQ(log.Matching(owner, WM_LBUTTONDOWN).size(), 0u);
  EXPECT_EQ(WindowSystem::Current().tree->TopLevelWindows().size(), 1u) << "the dialog is gone";
}

// The parameter is the extra style that the sample dialog is made with.
class DialogIdleTest : public DialogTest, public ::testing::WithParamInterface<DWORD> {};

TEST_P(DialogIdleTest, TheOwnerHearsWhenTheModalLoopRunsOutOfWorkUnlessTheDialogSaysNot) {
  HWND owner = MakeTopLevel("Owner");
  HWND dialog;
  // RunSample returns only the result, so the handle has to be picked up while the dialog is
  // active.
  FeedCheck([&dialog] { dialog = GetActiveWindow(); });
  FeedKey(VK_TAB);
  FeedKey(VK_ESCAPE);
  EXPECT_EQ(RunSample(owner, GetParam()), IDCANCEL);
  std::vector<RecordedMessage> idle = log.Matching(owner, WM_ENTERIDLE);
  if (GetParam() == DS_NOIDLEMSG) {
    EXPECT_TRUE(idle.empty());
    return;
  }
  // Once when the dialog first waits and once after the Tab's messages; the check made none.
  ASSERT_EQ(idle.size(), 2u);
  EXPECT_EQ(idle[0].wParam, MSGF_DIALOGBOX);
  // The dialog is destroyed by now, but its handle still serves as a value to compare with the low
  // word.
  EXPECT_EQ(LOWORD(PackedValue(idle[0].lParam)), dialog.Value());
}

TEST_F(DialogTest, ATimerDueWhileTheModalLoopIdlesStillArrives) {
  HWND owner = MakeTopLevel("Owner");
  // Without a callback the timer arrives as WM_TIMER at the owner, so the dialog's loop must also
  // deliver messages for windows other than its own. Being disabled does not stop the owner from
  // getting it.
  SetTimer(owner, 7, 100, nullptr);
  // Each input moves the clock on by a second: the timer falls due with the Tab, while the
  // loop still has the Tab's messages to work through before it idles.
  FeedKey(VK_TAB);
  FeedKey(VK_ESCAPE);
  EXPECT_EQ(RunSample(owner), IDCANCEL);
  EXPECT_FALSE(log.Matching(owner, WM_TIMER).empty());
}

INSTANTIATE_TEST_SUITE_P(Styles, DialogIdleTest, ::testing::Values(DWORD{0}, DS_NOIDLEMSG));

TEST_F(DialogTest, AMessageBoxOverAModalDialogNestsAndGivesTheDialogBackItsFocus) {
  HWND owner = MakeTopLevel("Owner");
  INT answer = 0;
  // Other commands get nullopt and so their usual handling; without that the final Esc could not
  // end the dialog.
  Reactions()[WM_COMMAND] = [&answer](HWND dialog, WPARAM id, LPARAM) -> std::optional<BOOL> {
    if (id != kApply) {
      return std::nullopt;
    }
    // The message box runs its own loop inside this handler, so it consumes the next queued input,
    // up to the N that answers it. Only then does the dialog's loop go on with the rest.
    answer = MessageBox(dialog, "Apply the change?", "Sample", MB_YESNO | MB_ICONQUESTION);
    return TRUE;
  };
  HWND dialog;
  FeedCheck([&dialog] { dialog = GetActiveWindow(); });
  // Tab moves the focus off the check box, so finding radio button A focused afterwards shows that
  // it was restored, not set to the first stop again.
  FeedKey(VK_TAB);
  FeedKey('P', {VK_MENU});
  FeedCheck([&dialog, owner] {
    HWND box = GetActiveWindow();
    EXPECT_NE(box, dialog);
    EXPECT_EQ(GetParent(box), dialog);
    EXPECT_FALSE(IsWindowEnabled(dialog));
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(FocusId(), IDYES);
  });
  // Buttons take no characters, so N alone works as the mnemonic of No.
  FeedKey('N');
  FeedCheck([&dialog, &answer] {
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(IsWindowEnabled(dialog));
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(FocusId(), kRadioA) << "the focus goes back where it was";
  });
  FeedKey(VK_ESCAPE);
  EXPECT_EQ(RunSample(owner), IDCANCEL);
  EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, ClosingTheDialogIsCancel) {
  // The default handling turns SC_CLOSE into WM_CLOSE, and a dialog answers that with the command
  // of Cancel.
  FeedCheck([] { SendMessage(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); });
  EXPECT_EQ(RunSample(HWND()), IDCANCEL);
}

TEST_F(DialogTest, ADialogsSystemMenuMovesAndClosesIt) {
  HWND plain = MakeTopLevel("Plain", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(plain, FALSE)), 9) << "a plain window's is whole";
  std::string shown;
  // Alt+Space opens the system menu, so the check below dumps it while it is on the screen.
  FeedKey(VK_SPACE, {VK_MENU});
  FeedCheck([&shown] { shown = DumpMenu(GetSystemMenu(GetActiveWindow(), FALSE)); });
  // Up from Move wraps round to Close.
  FeedKey(VK_UP);
  FeedKey(VK_RETURN);
  EXPECT_EQ(RunSample(HWND()), IDCANCEL);
  // 61456 is 0xF010, SC_MOVE, and 61536 is 0xF060, SC_CLOSE. The dialog's menu has just these two
  // commands and a separator, against the nine entries of the plain window.
  EXPECT_EQ(shown, "61456 &Move\n---\n61536 &Close\\x09Alt+F4\n");
  EXPECT_EQ(Commands(), std::vector<UINT>{IDCANCEL});
}

TEST_F(DialogTest, EndDialogDuringInitDialogEndsBeforeTheDialogShows) {
  // No input is queued, so RunSample can return 42 only if the result set here is noticed before
  // the loop waits for any.
  Reactions()[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
    EndDialog(dialog, 42);
    return std::optional<BOOL>(TRUE);
  };
  EXPECT_EQ(RunSample(HWND()), 42);
  EXPECT_TRUE(WindowSystem::Current().tree->TopLevelWindows().empty());
}

TEST_F(DialogTest, AModalDialogDestroyedWithoutEndDialogGivesItsOwnerBack) {
  HWND owner = MakeTopLevel("Owner");
  // Every command destroys the window, and Enter sends the one for OK. No result is ever set, so
  // the run reports -1, and the owner must be enabled again on this path too.
  Reactions()[WM_COMMAND] = [](HWND dialog, WPARAM, LPARAM) {
    DestroyWindow(dialog);
    return std::optional<BOOL>(TRUE);
  };
  FeedKey(VK_RETURN);
  EXPECT_EQ(RunSample(owner), -1);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnits) {
  HWND dialog = CreateSample(HWND());
  LONG units = GetDialogBaseUnits();
  // The low word is the base width and the high word the base height. Horizontal dialog units are
  // quarters of the first, vertical ones eighths of the second.
  int baseX = LOWORD(static_cast<DWORD>(units));
  int baseY = HIWORD(static_cast<DWORD>(units));
  // The base units are the system font's: the rounded average width of the 52 letters (not
  // tmAveCharWidth, the width of "x"), and its height.
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC dc = GetDC(HWND());
  int extent = LOWORD(GetTextExtent(dc, letters, 52));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  ReleaseDC(HWND(), dc);
  // Adding 26, half of 52, rounds to the nearest: an extent of 390 is 7.5 a letter and gives 416 /
  // 52 = 8.
  EXPECT_EQ(baseX, (extent + 26) / 52);
  EXPECT_EQ(baseY, metrics.tmHeight);
  RECT ok;
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  // OK stands at 140, 30 in the template and is 14 high. With a base of 8 by 16 that makes 280, 60
  // and 28 pixels, counted from the client area, not from the frame.
  EXPECT_EQ(ok.left - origin.x, 140 * baseX / 4);
  EXPECT_EQ(ok.top - origin.y, 30 * baseY / 8);
  EXPECT_EQ(ok.bottom - ok.top, 14 * baseY / 8);
  // The size is converted apart from the position: buttons of one size in the template are of
  // one size on the screen wherever they stand.
  for (INT id : {IDCANCEL, static_cast<INT>(kApply)}) {
    RECT other;
    GetWindowRect(GetDlgItem(dialog, id), &other);
    EXPECT_EQ(other.bottom - other.top, ok.bottom - ok.top) << id;
    EXPECT_EQ(other.right - other.left, ok.right - ok.left) << id;
  }
  // A rectangle of 4 by 8 units is exactly one base width by one base height.
  RECT mapped{0, 0, 4, 8};
  MapDialogRect(dialog, &mapped);
  EXPECT_EQ(mapped.right, baseX);
  EXPECT_EQ(mapped.bottom, baseY);
  RECT client;
  GetClientRect(dialog, &client);
  // The template's width of 200 is that of the client area; the frame comes on top.
  EXPECT_EQ(client.right, 200 * baseX / 4);
}

TEST_F(DialogTest, ADialogIsPlacedFromItsOwnersClientAreaUnlessAbsolute) {
  HWND owner = MakeTopLevel("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{30, 40, 600, 460});
  // The sample's position in dialog units, turned into pixels below; the size is not used.
  RECT expected = RECT{20, 20, 0, 0};
  MapDialogRect(HWND(), &expected);
  POINT ownerOrigin{0, 0};
  ClientToScreen(owner, &ownerOrigin);
  for (DWORD style : {DWORD{0}, DS_ABSALIGN}) {
    HWND dialog = CreateSample(owner, WS_VISIBLE | style);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    // With DS_ABSALIGN the position counts from the screen's corner, otherwise from the owner's
    // client area.
    POINT base = style == DS_ABSALIGN ? POINT{0, 0} : ownerOrigin;
    EXPECT_EQ(origin.x, base.x + expected.left) << style;
    EXPECT_EQ(origin.y, base.y + expected.top) << style;
    EXPECT_EQ(GetParent(dialog), owner);
    DestroyWindow(dialog);
  }
  // A Tab is a key that the dialog would act on if it were its own, so only the window it is
  // addressed to can make it refuse.
  MSG forOwner = WindowSystem::Current().NewMessage(owner, WM_KEYDOWN, VK_TAB, 0);
  HWND dialog = CreateSample(owner);
  EXPECT_FALSE(IsDialogMessage(dialog, &forOwner))
      << "another window's message is not the dialog's";
}

TEST_F(DialogTest, AMalformedTemplateOrAControlThatCannotBeMadeMakesNoDialog) {
  std::vector<BYTE> bytes = SampleTemplate(WS_VISIBLE);
  // Three bytes less cut the template off before its end.
  bytes.resize(bytes.size() - 3);
  EXPECT_FALSE(
      CreateDialogIndirect(HINSTANCE(), bytes.data(), bytes.size(), HWND(), SampleProcedure));
  DialogTemplateWriter writer(WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 50}, "Broken");
  writer.Add(DIALOG_CLASS_BUTTON, IDOK, WS_VISIBLE, RECT{0, 0, 40, 14}, "OK");
  // The button before this one is valid, so the failure comes with the dialog partly built, and
  // all of it has to go again.
  writer.Add("NoSuchClass", 7, WS_VISIBLE, RECT{0, 20, 40, 34}, "");
  EXPECT_EQ(DialogBoxIndirect(HINSTANCE(), writer.Bytes().data(), writer.Bytes().size(), HWND(),
                              SampleProcedure),
            -1);
  EXPECT_TRUE(WindowSystem::Current().tree->TopLevelWindows().empty());
  bytes = SampleTemplate();
  // The template is whole this time, which leaves the owner as the only reason to fail.
  EXPECT_EQ(DialogBoxIndirect(HINSTANCE(), bytes.data(), bytes.size(), HWND(uint16_t{0x7777}),
                              SampleProcedure),
            -1)
      << "an owner that is no window";
}

TEST_F(DialogTest, ANamedTemplateIsFoundInTheModuleWithItsMenu) {
  // A bar of one item, "Go" with id 1, the last of its level.
  static const BYTE kMenu[] = {0, 0, 0, 0, static_cast<BYTE>(MF_END), 0, 1, 0, 'G', 'o', 0};
  // Both resources are static because ResourceBytes holds only a pointer and a size, which stay
  // valid after the test returns.
  static const std::vector<BYTE> kDialog = [] {
    DialogTemplateWriter writer(WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 100, 40}, "Menu",
                                "DialogTestMenu");
    writer.Add(DIALOG_CLASS_BUTTON, IDOK, WS_VISIBLE | WS_TABSTOP, RECT{4, 4, 44, 18}, "OK");
    return writer.Bytes();
  }();
  RegisterResource(ResourceType::Menu, "DialogTestMenu", ResourceBytes{kMenu, sizeof kMenu});
  RegisterResource(ResourceType::Dialog, "DialogTestDialog",
                   ResourceBytes{kDialog.data(), kDialog.size()});
  // The name was registered with capitals, so finding it in lower case shows that the lookup
  // ignores case.
  HWND dialog = CreateDialog(HINSTANCE(), "dialogtestdialog", HWND(), SampleProcedure);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(GetMenu(dialog));
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.bottom, 40 * HIWORD(static_cast<DWORD>(GetDialogBaseUnits())) / 8)
      << "the bar does not take from the dialog's own area";
  EXPECT_EQ(DialogBox(HINSTANCE(), "NoSuchDialog", HWND(), SampleProcedure), -1);
}

TEST(DialogTemplateTest, EveryCutOfATemplateIsRefusedAndTheWholeOneDecodes) {
  // DS_SETFONT adds the font's fields to the header, so some of the cuts fall inside them.
  std::vector<BYTE> bytes = SampleTemplate(DS_SETFONT);
  std::string error;
  // Each shorter length is tried, from no bytes at all to one short of the whole.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DialogTemplate::Decode(bytes.data(), size, error)) << size << " bytes";
  }
  EXPECT_FALSE(error.empty());
  std::optional<DialogTemplate> decoded = DialogTemplate::Decode(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->caption, "Sample");
  EXPECT_EQ(decoded->width, 200);
  ASSERT_EQ(decoded->items.size(), 9u);
  EXPECT_EQ(decoded->items[0].className, "STATIC");
  EXPECT_EQ(decoded->items[0].text, "&Name:");
  EXPECT_EQ(decoded->items[6].id, static_cast<UINT>(IDOK));
  EXPECT_EQ(decoded->items[6].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST(DialogTemplateTest, AnUnknownClassByteIsRefused) {
  DialogTemplateWriter writer(WS_POPUP, RECT{0, 0, 10, 10}, "");
  // The predefined classes have the bytes 0x80 to 0x85, so 0x9A names none.
  writer.Add(BYTE{0x9A}, 1, 0, RECT{0, 0, 1, 1}, "");
  std::string error;
  EXPECT_FALSE(DialogTemplate::Decode(writer.Bytes().data(), writer.Bytes().size(), error));
  // The message has to mention the class, so that a refusal for another reason does not pass.
  EXPECT_NE(error.find("class"), std::string::npos) << error;
}

// Without a display, the end of input is the end of the session, modal loop or not.
class DialogSessionTest : public WindowTest {};

TEST_F(DialogSessionTest, TheSessionEndingWhileAModalDialogRunsEndsTheProcess) {
  std::vector<BYTE> bytes = SampleTemplate();
  // This fixture sets up no display and nothing is queued, so the modal loop finds its input at an
  // end at once. The call still has to return, with 0 and not the -1 of a dialog that failed.
  INT result = DialogBoxIndirect(HINSTANCE(), bytes.data(), bytes.size(), HWND(),
                                 [](HWND, UINT message, WPARAM, LPARAM) -> BOOL {
                                   return message == WM_INITDIALOG ? TRUE : FALSE;
                                 });
  EXPECT_EQ(EndedWithCode(), 0);
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace desk16
