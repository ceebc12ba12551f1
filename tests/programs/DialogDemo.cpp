// Dialog Demo: a small program on desk16 that runs the dialogs of its resource script and prints
// what the user chose, so that end-to-end tests can drive dialogs by keyboard and mouse.
//
// Characters it reacts to in its main window: d runs the modal Settings dialog, m opens the
// modeless Find dialog, b shows a message box, q closes the window (the program then ends).

#include <cstdio>
#include <string>

#include "DialogDemoIds.h"
#include "platform/api/desk16.h"
#include "platform/api/program.h"

namespace {

constexpr const char* kMainClass = "DialogDemo";

// Kept for DialogBox and CreateDialog, which look up their templates by instance.
HINSTANCE programInstance;
HWND mainWindow;
// Null while no Find dialog is open. OnCharacter sets it, FindProcedure clears it, and the message
// loop reads it for every message.
HWND findDialog;

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Flushed line by line, so a test reading through a pipe sees each one at once.
  std::fflush(stdout);
}

// Walks the ids from ID_SMALL to ID_LARGE, 202 to 204, so the size buttons must keep consecutive
// ids. The answer is 0 if none is checked.
INT ChosenSize(HWND dialog) {
  for (INT id = ID_SMALL; id <= ID_LARGE; ++id) {
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
      return id;
    }
  }
  return 0;
}

void ReportSettings(HWND dialog) {
  char status[32];
  GetDlgItemText(dialog, ID_STATUS, status, sizeof status);
  Print("settings: sound=" + std::to_string(IsDlgButtonChecked(dialog, ID_SOUND)) +
        " size=" + std::to_string(ChosenSize(dialog)) + " status=" + status);
}

void AskToReset(HWND dialog) {
  // MessageBox returns only once the user has answered, so the controls change after the choice,
  // and only for Yes.
  INT answer = MessageBox(dialog, "Reset all settings?", "Settings", MB_YESNO | MB_ICONQUESTION);
  Print("reset answer " + std::to_string(answer));
  if (answer == IDYES) {
    CheckDlgButton(dialog, ID_SOUND, BST_UNCHECKED);
    // Checks the last id given and clears the others in the range.
    CheckRadioButton(dialog, ID_SMALL, ID_LARGE, ID_SMALL);
    SetDlgItemText(dialog, ID_STATUS, "reset");
  }
}

// TRUE says the message was dealt with, FALSE leaves it to the dialog's default handling. For
// WM_INITDIALOG, TRUE lets the system give a control the focus.
BOOL SettingsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    CheckRadioButton(dialog, ID_SMALL, ID_LARGE, ID_MEDIUM);
    SetDlgItemText(dialog, ID_STATUS, "ready");
    return TRUE;
  }
  if (message != WM_COMMAND) {
    return FALSE;
  }
  // wParam is the bare control id here; the notification code travels in lParam and is not looked
  // at.
  switch (wParam) {
    case ID_SOUND:
      // A plain check box is the program's to check.
      CheckDlgButton(dialog, ID_SOUND, IsDlgButtonChecked(dialog, ID_SOUND) ? 0 : 1);
      return TRUE;
    case ID_RESET:
      AskToReset(dialog);
      return TRUE;
    case IDOK:
      // The report reads the controls, so it comes before the dialog is ended. Cancel ends the
      // dialog without a report.
      ReportSettings(dialog);
      // The second argument becomes DialogBox's result, which OnCharacter prints as "settings
      // ended 1" for IDOK.
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL FindProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == ID_NEXT) {
    Print("find next");
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == IDCANCEL) {
    // A modeless dialog is closed with DestroyWindow; EndDialog is for modal ones. The handle must
    // then be cleared, or 'm' could not open the dialog again and the message loop would go on
    // offering messages to a dead window.
    DestroyWindow(dialog);
    findDialog = HWND();
    Print("find closed");
    return TRUE;
  }
  return FALSE;
}

void OnCharacter(HWND window, char character) {
  switch (character) {
    case 'd':
      // DialogBox comes back only when the dialog has ended, so this line follows whatever
      // SettingsProcedure printed.
      Print("settings ended " +
            std::to_string(DialogBox(programInstance, "Settings", window, SettingsProcedure)));
      break;
    case 'm':
      // One Find dialog at a time: a second 'm' does nothing while the first is open.
      if (!findDialog) {
        findDialog = CreateDialog(programInstance, "Find", window, FindProcedure);
        Print(findDialog ? "find opened" : "find failed");
      }
      break;
    case 'b':
      Print("box answer " +
            std::to_string(MessageBox(window, "Save the changes?", "Demo", MB_OKCANCEL)));
      break;
    case 'q':
      DestroyWindow(window);
      break;
    default:
      break;
  }
}

LRESULT MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      OnCharacter(window, static_cast<char>(wParam));
      return 0;
    case WM_DESTROY:
      // Makes GetMessage answer 0, which ends the loop in Desk16Main; the 0 given here comes back
      // as that message's wParam, the exit code.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

int Desk16Main(HINSTANCE instance, INT showMode) {
  programInstance = instance;
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = MainProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  windowClass.hbrBackground = ColorIndexBrush(COLOR_APPWORKSPACE);
  windowClass.lpszClassName = kMainClass;
  if (RegisterClass(&windowClass) == 0) {
    return 1;
  }
  mainWindow = CreateWindow(kMainClass, "Dialog Demo", WS_OVERLAPPEDWINDOW, 20, 20, 500, 360,
                            HWND(), HMENU(), instance, nullptr);
  ShowWindow(mainWindow, showMode);
  UpdateWindow(mainWindow);
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    // IsDialogMessage handles the dialog's keyboard and dispatches what it accepts, so such a
    // message must not be dispatched a second time. With no Find dialog open it is not called.
    if (!findDialog || !IsDialogMessage(findDialog, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
  return message.wParam;
}
