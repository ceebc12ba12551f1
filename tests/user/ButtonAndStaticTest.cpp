/*
 * Checks how push buttons, check boxes, radio buttons and static texts look and behave inside real
 * dialogs, and how dialog items are read and written as numbers. The look tests create a dialog,
 * change focus, state or mouse position, pump its messages so that it repaints, and then read
 * pixels from the screen. Pixels read before pumping would still show the old state. Expected
 * colours come mostly from GetSysColor, and input goes through the same keyboard and mouse entry
 * points in each test.
 */
#include "DialogTestSupport.h"

namespace desk16 {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Holds a sample dialog that is already painted when a test starts, with helpers that look at one
// control by its id. The helpers fetch the control's rectangle afresh on each call, so they stay
// right if it moves.
class ControlLookTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dialog = CreateSample(HWND());
    PumpDialog(dialog);
  }
  RECT ScreenRectOf(INT id) {
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    return rect;
  }
  // The pixel at (x, y) of a control, from its top-left corner; x or y below 0 count from the
  // right or bottom edge, as the middle of an edge is easiest named.
  COLORREF At(INT id, int x, int y) {
    RECT rect = ScreenRectOf(id);
    return PixelAt(rect.left + x, rect.top + y);
  }
  // The colour x pixels in from the left edge, halfway down. Halfway down the cut corners play no
  // part, so stepping x from 0 walks inward through the border lines.
  COLORREF LeftEdgeMiddle(INT id, int x) {
    RECT rect = ScreenRectOf(id);
    return PixelAt(rect.left + x, (rect.top + rect.bottom) / 2);
  }
  // How many pixels of a control's area, less a border of inset, have the colour.
  int Count(INT id, COLORREF color, int inset = 0) {
    // The right and bottom of a window rectangle lie just outside it, hence the < in both loops.
    // An inset leaves out the frame, so black text can be counted apart from a black border.
    RECT rect = ScreenRectOf(id);
    int count = 0;
    for (int y = rect.top + inset; y < rect.bottom - inset; ++y) {
      for (int x = rect.left + inset; x < rect.right - inset; ++x) {
        count += PixelAt(x, y) == color ? 1 : 0;
      }
    }
    return count;
  }
  // Takes a point in screen coordinates. The pointer is moved there first even for a press or
  // release, as a real mouse would do, and a Move ends at that. Pumping last lets the dialog
  // handle the event and repaint before the test looks.
  void Mouse(MouseEventKind kind, POINT point) {
    Input().MouseMoved(point);
    if (kind != MouseEventKind::Move) {
      Input().MouseButtonChanged(
          MouseButton::Left, kind == MouseEventKind::Press ? KeyAction::Press : KeyAction::Release,
          point);
    }
    PumpDialog(dialog);
  }

  HWND dialog;
};

TEST_F(ControlLookTest, TheDefaultButtonHasTheHeavyBorderAndItFollowsTheFocus) {
  // The second line in from the left is the frame on the default button, the light edge of
  // the face on the others.
  EXPECT_EQ(LeftEdgeMiddle(IDOK, 1), kBlack);
  EXPECT_EQ(LeftEdgeMiddle(IDCANCEL, 1), kWhite);
  EXPECT_EQ(LeftEdgeMiddle(IDOK, 0), kBlack);
  EXPECT_EQ(At(IDOK, 0, 0), GetSysColor(COLOR_WINDOW)) << "the corners are cut";
  // Moving the focus to another push button must take the heavy border along, so the two buttons
  // swap looks.
  SetFocus(GetDlgItem(dialog, IDCANCEL));
  PumpDialog(dialog);
  EXPECT_EQ(LeftEdgeMiddle(IDOK, 1), kWhite);
  EXPECT_EQ(LeftEdgeMiddle(IDCANCEL, 1), kBlack);
}

TEST_F(ControlLookTest, OnlyTheFocusedButtonShowsTheDottedFocusRectangle) {
  // The dots invert the face, which nothing else on a button is drawn in.
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Inverting takes each channel from 255: a face of 192 in a channel would give dots of 63.
  COLORREF dots = RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face));
  SetFocus(GetDlgItem(dialog, kApply));
  PumpDialog(dialog);
  // The number of dots depends on the size of the button, so the test asks for clearly more than a
  // few rather than an exact count.
  EXPECT_GT(Count(kApply, dots), 10);
  EXPECT_EQ(Count(IDCANCEL, dots), 0);
  SetFocus(GetDlgItem(dialog, IDCANCEL));
  PumpDialog(dialog);
  EXPECT_EQ(Count(kApply, dots), 0);
  EXPECT_GT(Count(IDCANCEL, dots), 10);
}

TEST_F(ControlLookTest, AButtonLooksPressedWhileTheMouseHoldsItInsideAndClicksOnlyThere) {
  RECT apply = ScreenRectOf(kApply);
  // The members of POINT are 16 bits wide here, and braces refuse to narrow an int without a cast.
  POINT inside{static_cast<int16_t>(apply.left + 5), static_cast<int16_t>(apply.top + 5)};
  POINT outside{static_cast<int16_t>(apply.right + 30), inside.y};
  // The press focuses the button, which makes it the default: its face starts two lines in.
  Mouse(MouseEventKind::Press, inside);
  EXPECT_EQ(FocusId(), kApply);
  EXPECT_EQ(LeftEdgeMiddle(kApply, 2), GetSysColor(COLOR_BTNSHADOW)) << "sunk while held";
  // The button is still held, so the move must reach it although the pointer has left it.
  Mouse(MouseEventKind::Move, outside);
  EXPECT_EQ(LeftEdgeMiddle(kApply, 2), kWhite) << "raised again outside";
  Mouse(MouseEventKind::Release, outside);
  EXPECT_TRUE(Commands().empty()) << "a release outside is no click";
  Mouse(MouseEventKind::Press, inside);
  Mouse(MouseEventKind::Release, inside);
  // Exactly one command after both attempts: the release outside added none, and the full click
  // added one.
  EXPECT_EQ(Commands(), std::vector<UINT>{kApply});
  EXPECT_EQ(LeftEdgeMiddle(kApply, 1), kBlack) << "the focused push button is the default";
}

TEST_F(ControlLookTest, ADisabledControlShowsGreyedText) {
  RECT label = ScreenRectOf(kNameLabel);
  // A label without width would have no pixels, and the zero counts below would then prove
  // nothing.
  ASSERT_GT(label.right - label.left, 0);
  // The inset of 4 steps over the black frame, which is up to two lines wide, so what is counted
  // is the caption.
  EXPECT_GT(Count(kApply, kBlack, 4), 0);
  EXPECT_GT(Count(kNameLabel, kBlack), 0);
  EnableWindow(GetDlgItem(dialog, kApply), FALSE);
  EnableWindow(GetDlgItem(dialog, kNameLabel), FALSE);
  PumpDialog(dialog);
  EXPECT_EQ(Count(kApply, kBlack, 4), 0);
  // A disabled button greys its caption in the shadow colour, whereas a static text uses
  // COLOR_GRAYTEXT.
  EXPECT_GT(Count(kApply, GetSysColor(COLOR_BTNSHADOW), 4), 0)
      << "grey text on the face stays readable";
  EXPECT_EQ(Count(kNameLabel, kBlack), 0);
  EXPECT_GT(Count(kNameLabel, GetSysColor(COLOR_GRAYTEXT)), 0);
  // Taken just before the key, so the check below sees the one beep that the refused Alt+P causes.
  int beeps = display.Beeps();
  Key('P', {VK_MENU});
  PumpDialog(dialog);
  EXPECT_TRUE(Commands().empty()) << "a disabled button cannot be pressed";
  EXPECT_EQ(display.Beeps(), beeps + 1);
}

TEST_F(ControlLookTest, CheckBoxesToggleByMouseAndSpaceAndRadioButtonsByTheProgram) {
  RECT check = ScreenRectOf(kCheck);
  // Three pixels in from the left and halfway down, which falls on the box itself rather than on
  // its caption.
  POINT box{static_cast<int16_t>(check.left + 3),
            static_cast<int16_t>((check.top + check.bottom) / 2)};
  Mouse(MouseEventKind::Press, box);
  Mouse(MouseEventKind::Release, box);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
  // The click has given the check box the focus, so Space reaches it and turns it off again.
  Key(VK_SPACE);
  PumpDialog(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_UNCHECKED);
  EXPECT_EQ(Commands(), (std::vector<UINT>{kCheck, kCheck}));

  // Checks the one button named last and clears the others from kRadioA to kRadioC.
  CheckRadioButton(dialog, kRadioA, kRadioC, kRadioB);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioA), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadioB), BST_CHECKED);
  CheckDlgButton(dialog, kCheck, BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessage(dialog, kCheck, BM_GETCHECK, 0, 0), BST_CHECKED);
  // BM_GETSTATE also reports the focus and pressed state in other bits, so the check state is
  // masked out first.
  EXPECT_EQ(SendDlgItemMessage(dialog, kCheck, BM_GETSTATE, 0, 0) & BST_CHECKED, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDOK), BST_UNCHECKED) << "a push button has no check";
}

// A static cannot take the focus, so its mnemonic passes it to the next control that can. Were Z a
// mnemonic, it would lead to button 2, which has the focus already; the beep is what shows that
// the key was refused. Y belongs to the third control and moves the focus on to button 4.
TEST_F(DialogTest, AStaticWithoutPrefixesHoldsNoMnemonic) {
  DialogTemplateWriter writer(WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 60}, "");
  writer.Add(DIALOG_CLASS_STATIC, 1, WS_VISIBLE | SS_NOPREFIX, RECT{0, 0, 60, 10}, "&Zed");
  writer.Add(DIALOG_CLASS_BUTTON, 2, WS_VISIBLE | WS_TABSTOP, RECT{0, 12, 60, 24}, "One");
  writer.Add(DIALOG_CLASS_STATIC, 3, WS_VISIBLE, RECT{0, 26, 60, 36}, "&Yes");
  writer.Add(DIALOG_CLASS_BUTTON, 4, WS_VISIBLE | WS_TABSTOP, RECT{0, 38, 60, 50}, "Two");
  HWND dialog = CreateDialogIndirect(HINSTANCE(), writer.Bytes().data(), writer.Bytes().size(),
                                     HWND(), SampleProcedure);
  ASSERT_EQ(FocusId(), 2);
  int beeps = display.Beeps();
  Key('Z');
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), 2);
  EXPECT_EQ(display.Beeps(), beeps + 1);
  Key('Y');
  PumpDialog(dialog);
  EXPECT_EQ(FocusId(), 4);
}

// Controls 1 and 3 must end at the same pixel, since a prefix is drawn as an underline and takes
// no width. Control 2 shows the ampersand as a character, which pushes its text further right.
TEST_F(DialogTest, AStaticShowsItsAmpersandOnlyWithoutPrefixes) {
  DialogTemplateWriter writer(WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 40}, "");
  writer.Add(DIALOG_CLASS_STATIC, 1, WS_VISIBLE, RECT{0, 0, 80, 10}, "&Name");
  writer.Add(DIALOG_CLASS_STATIC, 2, WS_VISIBLE | SS_NOPREFIX, RECT{0, 12, 80, 22}, "&Name");
  writer.Add(DIALOG_CLASS_STATIC, 3, WS_VISIBLE, RECT{0, 24, 80, 34}, "Name");
  HWND dialog = CreateDialogIndirect(HINSTANCE(), writer.Bytes().data(), writer.Bytes().size(),
                                     HWND(), SampleProcedure);
  PumpDialog(dialog);
  // The rightmost black pixel of a control, from its left edge.
  auto RightmostBlack = [](HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    int rightmost = -1;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        // Measured from the control's own left edge so that results of different controls compare;
        // -1 remains if nothing black is found.
        rightmost = PixelAt(x, y) == RGB(0, 0, 0) ? std::max(rightmost, x - rect.left) : rightmost;
      }
    }
    return rightmost;
  };
  int prefixed = RightmostBlack(GetDlgItem(dialog, 1));
  EXPECT_EQ(prefixed, RightmostBlack(GetDlgItem(dialog, 3))) << "the & itself is not shown";
  EXPECT_GT(RightmostBlack(GetDlgItem(dialog, 2)), prefixed) << "SS_NOPREFIX shows it";
}

// Where a static control drew anything but the window background, in its own coordinates.
struct Ink {
  // The limits start beyond what a control can reach, so the first drawn pixel replaces them.
  // right and bottom are one past the last drawn pixel, and right below 0 means nothing has been
  // found yet.
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
  int width = 0;
  int height = 0;
  int pixels = 0;
  COLORREF color = 0;

  // The middle between the two limits, rounded up: drawing from 10 to 21 gives 16.
  int Middle() const { return (left + right + 1) / 2; }
};

// The height of one line in the font that a fresh screen device context has, used to tell one line
// of text from several.
int LineHeight() {
  TEXTMETRIC metrics;
  HDC dc = GetDC(HWND());
  GetTextMetrics(dc, &metrics);
  ReleaseDC(HWND(), dc);
  return metrics.tmHeight;
}

// One static style to try. What proves it right differs by style, so each case brings its own
// check on the measured ink.
struct StaticCase {
  const char* name;
  DWORD style;
  const char* text;
  std::function<void(const Ink&)> expect;
};

class StaticLookTest : public DialogTest, public ::testing::WithParamInterface<StaticCase> {
 protected:
  // Scans the control row by row and gathers the bounds, number and colour of the pixels that
  // differ from the window background.
  static Ink InkOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    Ink ink;
    ink.width = rect.right - rect.left;
    ink.height = rect.bottom - rect.top;
    for (int y = 0; y < ink.height; ++y) {
      for (int x = 0; x < ink.width; ++x) {
        COLORREF color = PixelAt(rect.left + x, rect.top + y);
        if (color == GetSysColor(COLOR_WINDOW)) {
          continue;
        }
        // Keeps the colour of the first drawn pixel. It must come before right is updated below,
        // because right < 0 is the sign that this is the first one.
        ink.color = ink.right < 0 ? color : ink.color;
        ++ink.pixels;
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        // The + 1 makes the limit exclusive: a single pixel at x = 5 gives left 5 and right 6, a
        // width of 1.
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
    }
    return ink;
  }
};

// Template coordinates are dialog units, a quarter of the average character width across and an
// eighth of the character height down. The control is 80 by 24 units, so about 20 average
// characters by three lines: the 24 characters of the long text have to wrap, and there is room
// for the second line.
TEST_P(StaticLookTest, EachKindDrawsWhereAndInTheColourItSays) {
  DialogTemplateWriter writer(WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 40}, "");
  writer.Add(DIALOG_CLASS_STATIC, 1, WS_VISIBLE | GetParam().style, RECT{4, 4, 84, 28},
             GetParam().text);
  HWND dialog = CreateDialogIndirect(HINSTANCE(), writer.Bytes().data(), writer.Bytes().size(),
                                     HWND(), SampleProcedure);
  PumpDialog(dialog);
  GetParam().expect(InkOf(GetDlgItem(dialog, 1)));
}

// The grey static styles are drawn in the desktop's colour, so these cases expect it rather than a
// shade of grey.
const COLORREF kDesktop = RGB(128, 128, 0);

INSTANTIATE_TEST_SUITE_P(
    Kinds, StaticLookTest,
    ::testing::Values(
        StaticCase{"Left", SS_LEFT, "Name",
                   [](const Ink& ink) {
                     // One pixel of slack, since a letter may start slightly inside its cell.
                     EXPECT_LE(ink.left, 1);
                     EXPECT_LT(ink.right, ink.width / 2);
                     EXPECT_EQ(ink.color, kBlack);
                   }},
        StaticCase{"Centred", SS_CENTER, "Name",
                   [](const Ink& ink) { EXPECT_LE(std::abs(ink.Middle() - ink.width / 2), 2); }},
        StaticCase{"Right", SS_RIGHT, "Name",
                   [](const Ink& ink) {
                     EXPECT_GE(ink.right, ink.width - 2);
                     EXPECT_GT(ink.left, ink.width / 2);
                   }},
        StaticCase{"LeftWrapsItsWords", SS_LEFT, "Name Name Name Name Name",
                   [](const Ink& ink) { EXPECT_GT(ink.bottom - ink.top, LineHeight()); }},
        StaticCase{"CentredWrapsItsWords", SS_CENTER, "Name Name Name Name Name",
                   [](const Ink& ink) { EXPECT_GT(ink.bottom - ink.top, LineHeight()); }},
        StaticCase{"SimpleKeepsOneLine", SS_SIMPLE, "Name Name Name Name Name",
                   [](const Ink& ink) { EXPECT_LE(ink.bottom - ink.top, LineHeight()); }},
        StaticCase{"NoWordWrapKeepsOneLine", SS_LEFTNOWORDWRAP, "Name Name Name Name Name",
                   [](const Ink& ink) { EXPECT_LE(ink.bottom - ink.top, LineHeight()); }},
        StaticCase{"BlackRectangle", SS_BLACKRECT, "",
                   [](const Ink& ink) {
                     EXPECT_EQ(ink.color, kBlack);
                     // Equal to the full area, so no pixel was left in the background colour.
                     EXPECT_EQ(ink.pixels, ink.width * ink.height);
                   }},
        StaticCase{"GreyRectangleIsTheDesktopsColour", SS_GRAYRECT, "",
                   [](const Ink& ink) {
                     EXPECT_EQ(ink.color, kDesktop);
                     EXPECT_EQ(ink.pixels, ink.width * ink.height);
                   }},
        StaticCase{"BlackFrameLeavesItsInsideAsItWas", SS_BLACKFRAME, "",
                   [](const Ink& ink) {
                     EXPECT_EQ(ink.color, kBlack);
                     // A frame one pixel thick, with the four corners counted once: a control of
                     // 10 by 6 would have 2 * 16 - 4 = 28 pixels. More would mean that the inside
                     // was painted.
                     EXPECT_EQ(ink.pixels, 2 * (ink.width + ink.height) - 4);
                   }},
        StaticCase{"GreyFrame", SS_GRAYFRAME, "",
                   [](const Ink& ink) { EXPECT_EQ(ink.color, kDesktop); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* text;
  BOOL isSigned;
  BOOL translated;
  UINT value;
};

class DialogNumberTest : public DialogTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DialogNumberTest, GetDlgItemIntReadsWholeSixteenBitNumbersOnly) {
  HWND dialog = CreateSample(HWND());
  SetDlgItemText(dialog, kNameLabel, GetParam().text);
  // Neither TRUE nor FALSE, so a call that left the flag unset would fail the comparison.
  BOOL translated = -1;
  UINT value = GetDlgItemInt(dialog, kNameLabel, &translated, GetParam().isSigned);
  EXPECT_EQ(translated, GetParam().translated);
  EXPECT_EQ(value, GetParam().value);
}

// Unsigned numbers run from 0 to 65535 and signed ones from -32768 to 32767; outside that, or with
// anything but blanks around the digits, the answer is 0 with translated FALSE. A negative number
// comes back as its 16-bit pattern: -7 is 65529 and -32768 is 0x8000. The row of nines is too
// large even for 64 bits, so an overflow while reading must count as a failure too.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogNumberTest,
    ::testing::Values(NumberCase{"42", FALSE, TRUE, 42}, NumberCase{"  42  ", FALSE, TRUE, 42},
                      NumberCase{"-7", TRUE, TRUE, static_cast<UINT>(-7)},
                      NumberCase{"-7", FALSE, FALSE, 0}, NumberCase{"65535", FALSE, TRUE, 65535},
                      NumberCase{"65536", FALSE, FALSE, 0}, NumberCase{"32768", TRUE, FALSE, 0},
                      NumberCase{"-32768", TRUE, TRUE, 0x8000}, NumberCase{"12a", FALSE, FALSE, 0},
                      NumberCase{"", FALSE, FALSE, 0},
                      NumberCase{"99999999999999999999", FALSE, FALSE, 0}));

TEST_F(DialogTest, SetDlgItemIntWritesWhatGetDlgItemIntReads) {
  HWND dialog = CreateSample(HWND());
  SetDlgItemInt(dialog, kNameLabel, static_cast<UINT>(-123), TRUE);
  char text[16];
  // The length returned leaves out the closing NUL: "-123" counts as 4.
  EXPECT_EQ(GetDlgItemText(dialog, kNameLabel, text, sizeof text), 4);
  EXPECT_STREQ(text, "-123");
  // 65000 has its top bit set and would read as -536 if taken as signed.
  SetDlgItemInt(dialog, kNameLabel, 65000, FALSE);
  EXPECT_EQ(GetDlgItemInt(dialog, kNameLabel, nullptr, FALSE), 65000);
  // The buffer still holds "-123" here, so an empty text afterwards shows that the call cleared
  // it.
  EXPECT_EQ(GetDlgItemText(dialog, 999, text, sizeof text), 0);
  EXPECT_STREQ(text, "") << "a missing control gives an empty text";
}

}  // namespace
}  // namespace desk16
