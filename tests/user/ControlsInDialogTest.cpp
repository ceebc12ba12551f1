// The controls inside a dialog: the keyboard interface hands them the keys they ask for and
// selects an edit's text when it gives it the focus.
#include <vector>

#include "ControlTestSupport.h"
#include "platform/user/dialogs/DialogTemplateWriter.h"

namespace desk16 {
namespace {

constexpr UINT kNameId = 10;
constexpr UINT kFilesId = 11;

// TRUE for WM_INITDIALOG lets the dialog manager place the initial focus, which the test relies
// on.
BOOL PlainDialogProcedure(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

class ControlsInDialogTest : public ControlTest {
 protected:
  // The controls are added in tab order: edit, list box, button. The member dialog must be set
  // before PumpDialog runs, because the pump hands it to IsDialogMessage.
  HWND MakeDialog() {
    DialogTemplateWriter writer(WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{10, 10, 200, 120}, "Open");
    writer.Add(DIALOG_CLASS_EDIT, kNameId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
               RECT{4, 4, 120, 12}, "demo.pas");
    writer.Add(DIALOG_CLASS_LISTBOX, kFilesId, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_STANDARD,
               RECT{4, 20, 120, 60}, "");
    writer.Add(DIALOG_CLASS_BUTTON, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
               RECT{130, 4, 40, 14}, "OK");
    const std::vector<BYTE>& bytes = writer.Bytes();
    dialog =
        CreateDialogIndirect(HINSTANCE(), bytes.data(), bytes.size(), parent, PlainDialogProcedure);
    // The names are already in alphabetical order, so the sorting in LBS_STANDARD leaves their
    // indices as added.
    for (const char* name : {"a.pas", "b.pas", "c.pas"}) {
      SendDlgItemMessage(dialog, kFilesId, LB_ADDSTRING, 0,
                         PointerParameter(const_cast<char*>(name)));
    }
    PumpDialog();
    return dialog;
  }
  void PumpDialog() {
    MSG message;
    while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
      // The dialog sees each message first; translating one it has already handled would make a
      // key act twice.
      if (!IsDialogMessage(dialog, &message)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
      }
    }
  }
  // One key through the input path, each change handled before the next.
  void DialogKey(UINT virtualKey, bool shift = false) {
    InputRouter& input = WindowSystem::Current().input;
    auto change = [&](UINT key, KeyAction action) {
      input.KeyChanged(KeyEvent{key, 0, false, action, false, ""});
      PumpDialog();
    };
    // Shift goes down before the key and comes up after it, so the dialog finds it held at both
    // changes of the key.
    if (shift) {
      change(VK_SHIFT, KeyAction::Press);
    }
    change(virtualKey, KeyAction::Press);
    change(virtualKey, KeyAction::Release);
    if (shift) {
      change(VK_SHIFT, KeyAction::Release);
    }
  }
  static std::pair<int, int> Selection(HWND edit) {
    // EM_GETSEL packs the start in the low word and the end in the high word: all of "demo.pas" is
    // 0 and 8.
    DWORD packed = PackedValue(SendMessage(edit, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
  }

  HWND dialog;
};

TEST_F(ControlsInDialogTest, TabbingSelectsTheEditsTextAndArrowsStayInTheListBox) {
  MakeDialog();
  HWND name = GetDlgItem(dialog, kNameId);
  HWND files = GetDlgItem(dialog, kFilesId);
  ASSERT_EQ(GetFocus(), name);
  EXPECT_EQ(Selection(name), std::make_pair(0, 8));
  DialogKey(VK_TAB);
  ASSERT_EQ(GetFocus(), files);
  DialogKey(VK_DOWN);
  DialogKey(VK_DOWN);
  EXPECT_EQ(GetFocus(), files);
  // The list starts with nothing selected, so the first Down chooses index 0 and the second index
  // 1.
  EXPECT_EQ(SendMessage(files, LB_GETCURSEL, 0, 0), 1);
  DialogKey(VK_TAB, true);
  ASSERT_EQ(GetFocus(), name);
  // End drops the selection and puts the caret at 8; Left then moves it to 7.
  DialogKey(VK_END);
  DialogKey(VK_LEFT);  // an edit keeps its arrows too
  EXPECT_EQ(GetFocus(), name);
  EXPECT_EQ(Selection(name), std::make_pair(7, 7));
}

}  // namespace
}  // namespace desk16
