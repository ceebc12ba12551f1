// Control Sample: a small program on desk16 with a file-name edit, a list of the working
// directory filled by DlgDirList and a static showing that directory, so that end-to-end tests
// can drive the controls with scripts. It prints what the controls tell it: each change of the
// edit's text, each selection in the list (as DlgDirSelect reads it), and the directory a
// double-clicked directory entry leads to.
//
// The main window is a frameless pop-up at the screen's corner: its client coordinates are the
// screen's.

#include <cstdio>
#include <string>

#include "platform/api/desk16.h"
#include "platform/api/program.h"

namespace {

constexpr const char* kMainClass = "ControlSample";
constexpr UINT kNameId = 10;
constexpr UINT kFilesId = 11;
constexpr UINT kPathId = 12;

HWND mainWindow;
HWND nameEdit;

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void ListDirectory(std::string pathPattern) {
  pathPattern.resize(260);
  if (!DlgDirList(mainWindow, pathPattern.data(), pathPattern.size(), kFilesId, kPathId,
                  DDL_DIRECTORY)) {
    Print("cannot list");
    return;
  }
  char shown[260];
  GetWindowText(GetDlgItem(mainWindow, kPathId), shown, sizeof shown);
  Print(std::string("directory: ") + shown);
}

void FilesNotified(UINT code) {
  char chosen[260];
  BOOL directory = DlgDirSelect(mainWindow, chosen, sizeof chosen, kFilesId);
  if (code == LBN_SELCHANGE) {
    Print(std::string("selected: ") + chosen + (directory ? " (directory)" : ""));
  } else if (code == LBN_DBLCLK && directory) {
    ListDirectory(std::string(chosen) + "*");
  } else if (code == LBN_DBLCLK) {
    Print(std::string("chosen: ") + chosen);
  }
}

LRESULT MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      SetFocus(nameEdit);
      return 0;
    case WM_COMMAND:
      if (wParam == kNameId && NotifyCodeFromParameter(lParam) == EN_CHANGE) {
        char text[260];
        GetWindowText(nameEdit, text, sizeof text);
        Print(std::string("edit: ") + text);
      } else if (wParam == kFilesId) {
        FilesNotified(NotifyCodeFromParameter(lParam));
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

HWND MakeChild(const char* className, DWORD style, RECT rect, UINT id) {
  return CreateWindow(className, "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, mainWindow, ChildIdMenu(id),
                      HINSTANCE(), nullptr);
}

}  // namespace

int Desk16Main(HINSTANCE instance, INT showMode) {
  WNDCLASS mainClass;
  mainClass.lpfnWndProc = MainProcedure;
  mainClass.hInstance = instance;
  mainClass.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  mainClass.lpszClassName = kMainClass;
  if (RegisterClass(&mainClass) == 0) {
    return 1;
  }
  mainWindow = CreateWindow(kMainClass, "Control Sample", WS_POPUP, 0, 0, 400, 300, HWND(), HMENU(),
                            instance, nullptr);
  nameEdit = MakeChild("EDIT", WS_BORDER, RECT{10, 10, 200, 30}, kNameId);
  MakeChild("LISTBOX", LBS_STANDARD, RECT{10, 40, 200, 200}, kFilesId);
  MakeChild("STATIC", SS_LEFT, RECT{10, 210, 390, 230}, kPathId);
  ShowWindow(mainWindow, showMode);
  ListDirectory("*");
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}
