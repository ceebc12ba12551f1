/*
 * Builds a sample dialog in memory, runs it modally or modelessly with a dialog procedure that
 * records commands, and feeds it keys and clicks through the window system's input sink. The
 * dialog procedure is static and has no fixture to reach, so its reactions and records live in
 * function-local statics that SetUp empties for each test. For a modal run the input is queued
 * first and RunSample called last, since that call returns only when the dialog has ended.
 */
#include "DialogTestSupport.h"

#include "platform/api/gdi.h"

namespace desk16 {

std::vector<BYTE> SampleTemplate(DWORD dialogStyle) {
  // The caller's bits are only added, never taken away. WS_VISIBLE is not among the fixed ones.
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | dialogStyle;
  DialogTemplateWriter writer(style, RECT{20, 20, 220, 120}, "Sample");
  DWORD child = WS_VISIBLE;
  writer.Add(DIALOG_CLASS_STATIC, kNameLabel, child | SS_LEFT, RECT{4, 4, 60, 14}, "&Name:");
  writer.Add(DIALOG_CLASS_BUTTON, kCheck, child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP,
             RECT{64, 4, 140, 16}, "C&heck");
  writer.Add(DIALOG_CLASS_BUTTON, kGroup, child | BS_GROUPBOX | WS_GROUP, RECT{4, 20, 120, 80},
             "Choice");
  // A group runs from one WS_GROUP control up to the next, here from Radio A to just before OK.
  // Adding a control between them, or WS_GROUP to B or C, would split the set the arrow keys and
  // the automatic unchecking work on.
  writer.Add(DIALOG_CLASS_BUTTON, kRadioA, child | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
             RECT{10, 30, 100, 42}, "Radio &A");
  writer.Add(DIALOG_CLASS_BUTTON, kRadioB, child | BS_AUTORADIOBUTTON, RECT{10, 44, 100, 56},
             "Radio &B");
  writer.Add(DIALOG_CLASS_BUTTON, kRadioC, child | BS_AUTORADIOBUTTON, RECT{10, 58, 100, 70},
             "Radio &C");
  writer.Add(DIALOG_CLASS_BUTTON, IDOK, child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
             RECT{140, 30, 190, 44}, "OK");
  writer.Add(DIALOG_CLASS_BUTTON, IDCANCEL, child | BS_PUSHBUTTON | WS_TABSTOP,
             RECT{140, 48, 190, 62}, "Cancel");
  writer.Add(DIALOG_CLASS_BUTTON, kApply, child | BS_PUSHBUTTON | WS_TABSTOP,
             RECT{140, 66, 190, 80}, "A&pply");
  return writer.Bytes();
}

void DialogTest::SetUp() {
  WindowTest::SetUp();
  UseDisplay();
  Reactions().clear();
  Commands().clear();
}

std::map<UINT, DialogTest::Reaction>& DialogTest::Reactions() {
  static std::map<UINT, Reaction> reactions;
  return reactions;
}

std::vector<UINT>& DialogTest::Commands() {
  static std::vector<UINT> commands;
  return commands;
}

// Records each command; ends the dialog with OK and Cancel unless a reaction says otherwise.
BOOL DialogTest::SampleProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // A reaction comes before the recording below, so a WM_COMMAND it answers does not appear in
  // Commands().
  auto reaction = Reactions().find(message);
  if (reaction != Reactions().end()) {
    // The test is whether there is an answer, not what it is: a reaction that returns FALSE still
    // ends the handling here.
    if (std::optional<BOOL> answer = reaction->second(dialog, wParam, lParam)) {
      return *answer;
    }
  }
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      Commands().push_back(wParam);
      if (wParam == IDOK || wParam == IDCANCEL) {
        EndDialog(dialog, static_cast<INT>(wParam));
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void DialogTest::Key(UINT virtualKey, std::vector<UINT> held) {
  std::string text;
  // Letter key codes equal the capital's ASCII code, so 'C' (67) becomes 67 - 65 + 97 = 99, 'c'.
  // Only Shift changes the text; a letter with another key held still carries its small letter.
  bool shift = std::find(held.begin(), held.end(), VK_SHIFT) != held.end();
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    text = std::string(1, static_cast<char>(shift ? virtualKey : virtualKey - 'A' + 'a'));
  } else if (virtualKey == VK_SPACE) {
    text = " ";
  }
  for (UINT key : held) {
    Input().KeyChanged(KeyEvent{key, 0, false, KeyAction::Press, false, ""});
  }
  Input().KeyChanged(KeyEvent{virtualKey, 0, false, KeyAction::Press, false, text});
  Input().KeyChanged(KeyEvent{virtualKey, 0, false, KeyAction::Release, false, ""});
  // Released in reverse order, so the held keys nest around the main one and none stays down for
  // the next call.
  for (auto key = held.rbegin(); key != held.rend(); ++key) {
    Input().KeyChanged(KeyEvent{*key, 0, false, KeyAction::Release, false, ""});
  }
}

void DialogTest::FeedKey(UINT virtualKey, std::vector<UINT> held) {
  // The key and the held list are captured by value because the feed runs after this function has
  // returned.
  display.Feed([this, virtualKey, held](InputSink&) { Key(virtualKey, held); });
}

void DialogTest::FeedClick(POINT screen) {
  display.Feed([screen](InputSink& sink) {
    sink.MouseMoved(screen);
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Press, screen);
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, screen);
  });
}

void DialogTest::FeedCheck(std::function<void()> check) {
  display.Feed([check](InputSink&) { check(); });
}

INT DialogTest::RunSample(HWND owner, DWORD dialogStyle) {
  // Queued behind whatever the test has already fed, so input meant for the dialog must be fed
  // before this call.
  display.Feed([](InputSink&) {
    ADD_FAILURE() << "the dialog was still open when its input ran out";
    PostQuitMessage(0);
  });
  // A local is enough: the modal call returns only after the dialog is done with it.
  std::vector<BYTE> bytes = SampleTemplate(dialogStyle);
  return DialogBoxIndirectParam(HINSTANCE(), bytes.data(), bytes.size(), owner, SampleProcedure, 0);
}

HWND DialogTest::CreateSample(HWND owner, DWORD dialogStyle) {
  std::vector<BYTE> bytes = SampleTemplate(dialogStyle);
  return CreateDialogIndirectParam(HINSTANCE(), bytes.data(), bytes.size(), owner, SampleProcedure,
                                   0);
}

void DialogTest::PumpDialog(HWND dialog) {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    // A message the dialog has handled must not be dispatched as well, or it would act twice.
    if (!IsDialogMessage(dialog, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
}

COLORREF DialogTest::PixelAt(int x, int y) {
  HDC screen = GetDC(HWND());
  COLORREF color = GetPixel(screen, static_cast<INT>(x), static_cast<INT>(y));
  ReleaseDC(HWND(), screen);
  return color;
}

POINT DialogTest::ControlPoint(HWND dialog, INT id, int x, int y) {
  // x and y are relative to the control's own client area; the casts are there because braces
  // reject narrowing.
  POINT point{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(GetDlgItem(dialog, id), &point);
  return point;
}

}  // namespace desk16
