// Input Echo: a small program on desk16 that prints every key, character and mouse button its
// windows receive, and shows the last of them in its window, so that end-to-end tests can see
// input arrive through a real display or a script.
//
// Characters it reacts to: t starts a 250 ms one-shot timer, b beeps, n renames the window, p
// writes a profile file named without a directory, r makes it refuse the end of the session
// and Close from then on, w makes it ask before it lets the session end (it then waits in a message
// loop of its own for a typed y, or gives up when a timer comes), o opens a second top-level
// window, "Echo Two", to switch to and from, q closes the window (the program then ends). The right
// button held on the grey panel takes the mouse capture, so the pointer's moves and the release
// reach the panel wherever they happen. The commands chosen from its menus are printed as they
// arrive, and the main window's place on the screen each time it moves or changes size.

#include <cstdio>
#include <string>

#include "platform/api/desk16.h"
#include "platform/api/program.h"

namespace {

constexpr const char* kMainClass = "InputEcho";
constexpr const char* kPanelClass = "InputEchoPanel";
constexpr UINT kPanelId = 100;
constexpr UINT kTimerId = 1;

HINSTANCE programInstance;
HWND mainWindow;
HWND panelWindow;
HWND secondWindow;
std::string lastLine = "waiting for input";
bool refuseEndSession = false;  // and to be closed
bool askAtEndSession = false;
bool waitingForAnswer = false;
bool announcedReady = false;

const char* WindowName(HWND window) {
  if (window == panelWindow) {
    return "panel";
  }
  return window == secondWindow ? "second" : "main";
}

void OpenSecondWindow() {
  if (!IsWindow(secondWindow)) {
    secondWindow = CreateWindow(kMainClass, "Echo Two", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 160, 120,
                                300, 200, HWND(), HMENU(), programInstance, nullptr);
  }
}

void Report(HWND window, const std::string& line) {
  std::printf("%s to %s\n", line.c_str(), WindowName(window));
  std::fflush(stdout);
  lastLine = line;
  InvalidateRect(mainWindow, nullptr, TRUE);
}

std::string Hex(unsigned long value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
  return text;
}

const char* KeyMessageName(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
      return "WM_KEYDOWN";
    case WM_KEYUP:
      return "WM_KEYUP";
    case WM_SYSKEYDOWN:
      return "WM_SYSKEYDOWN";
    default:
      return "WM_SYSKEYUP";
  }
}

const char* MouseMessageName(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
      return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK:
      return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN:
      return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP:
      return "WM_RBUTTONUP";
    case WM_MBUTTONDOWN:
      return "WM_MBUTTONDOWN";
    case WM_MOUSEMOVE:
      return "WM_MOUSEMOVE";
    default:
      return "WM_MBUTTONUP";
  }
}

// Where the main window now stands on the screen, once it is made.
void ReportPlacement(HWND window) {
  if (window != mainWindow) {
    return;
  }
  RECT rect;
  GetWindowRect(window, &rect);
  std::printf("placed %d,%d,%d,%d\n", rect.left, rect.top, rect.right, rect.bottom);
  std::fflush(stdout);
}

void ReportMouse(HWND window, UINT message, LPARAM lParam) {
  POINT client = PointFromParameter(lParam);
  POINT screen = client;
  ClientToScreen(window, &screen);
  Report(window, std::string(MouseMessageName(message)) + " client=" + std::to_string(client.x) +
                     "," + std::to_string(client.y) + " screen=" + std::to_string(screen.x) + "," +
                     std::to_string(screen.y));
}

// The panel holds the capture from a right press to its release.
void TrackRightDrag(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    if (GetCapture() == window) {
      ReportMouse(window, message, lParam);
    }
    return;
  }
  if (message == WM_RBUTTONDOWN && window == panelWindow) {
    SetCapture(window);
  }
  ReportMouse(window, message, lParam);
  if (message == WM_RBUTTONUP && GetCapture() == window) {
    ReleaseCapture();
  }
}

void ReactToCharacter(HWND window, char character) {
  switch (character) {
    case 't':
      SetTimer(window, kTimerId, 250, nullptr);
      break;
    case 'b':
      MessageBeep(MB_OK);
      break;
    case 'n':
      SetWindowText(mainWindow, "Renamed Echo");
      break;
    case 'p':
      WritePrivateProfileString("Echo", "Typed", "p", "echo.ini");
      break;
    case 'r':
      refuseEndSession = true;
      break;
    case 'w':
      askAtEndSession = true;
      break;
    case 'y':
      waitingForAnswer = false;
      break;
    case 'o':
      OpenSecondWindow();
      break;
    case 'q':
      DestroyWindow(mainWindow);
      break;
    default:
      break;
  }
}

void ReportCharacter(HWND window, UINT message, WPARAM wParam) {
  unsigned char character = static_cast<unsigned char>(wParam);
  std::string shown = character >= 0x20 && character < 0x7F
                          ? "'" + std::string(1, static_cast<char>(character)) + "' "
                          : "";
  Report(window,
         std::string(message == WM_CHAR ? "WM_CHAR " : "WM_SYSCHAR ") + shown + Hex(character, 2));
  if (message == WM_CHAR) {
    ReactToCharacter(window, static_cast<char>(character));
  }
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (window == mainWindow) {
    RECT client;
    GetClientRect(window, &client);
    client.left += 8;
    client.top += 8;
    DrawText(dc, lastLine.c_str(), -1, &client, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  }
  EndPaint(window, &paint);
  if (window == mainWindow && !announcedReady) {
    announcedReady = true;
    std::printf("ready\n");
    std::fflush(stdout);
  }
}

// As a program asking "Save your work?" does: the question's own message loop runs inside the
// session end.
void AskBeforeTheEnd(HWND window) {
  Report(window, "WM_QUERYENDSESSION asks");
  waitingForAnswer = true;
  MSG message;
  while (waitingForAnswer && GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

LRESULT HandleSession(HWND window, UINT message, WPARAM wParam) {
  if (message == WM_QUERYENDSESSION && askAtEndSession) {
    AskBeforeTheEnd(window);
  }
  if (message == WM_QUERYENDSESSION) {
    Report(window, refuseEndSession ? "WM_QUERYENDSESSION refused" : "WM_QUERYENDSESSION");
    return refuseEndSession ? 0 : 1;
  }
  Report(window, "WM_ENDSESSION " + std::to_string(wParam));
  return 0;
}

LRESULT EchoProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      Report(window, std::string(KeyMessageName(message)) + " vk=" + Hex(wParam, 2) +
                         " lParam=" + Hex(PackedValue(lParam), 8));
      break;
    case WM_CHAR:
    case WM_SYSCHAR:
      ReportCharacter(window, message, wParam);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      ReportMouse(window, message, lParam);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
      TrackRightDrag(window, message, lParam);
      return 0;
    case WM_TIMER:
      KillTimer(window, kTimerId);
      waitingForAnswer = false;
      Report(window, "WM_TIMER " + std::to_string(wParam));
      return 0;
    case WM_COMMAND:
      Report(window, "WM_COMMAND " + std::to_string(wParam));
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
      return HandleSession(window, message, wParam);
    case WM_MOVE:
    case WM_SIZE:
      ReportPlacement(window);
      break;
    case WM_CLOSE:
      Report(window, refuseEndSession ? "WM_CLOSE refused" : "WM_CLOSE");
      if (refuseEndSession) {
        return 0;
      }
      break;
    case WM_DESTROY:
      if (window == mainWindow) {
        PostQuitMessage(0);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// A menu bar for the script's menu dump and for menu tracking: a File-like drop-down with a
// column after a tab, a greyed item, a checked one, separators and a nested drop-down, and a
// drop-down with an item in each state, its last in a second column. Chosen commands are
// reported.
HMENU MakeMenu() {
  HMENU recent = CreatePopupMenu();
  AppendMenu(recent, MF_STRING, 211, "&1 R&&D.pas");
  AppendMenu(recent, MF_STRING, 212, "&2 b.pas");
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 201, "&Open...\tCtrl+O");
  AppendMenu(file, MF_STRING | MF_GRAYED, 202, "&Print");
  AppendMenu(file, MF_STRING | MF_CHECKED, 203, "&Wrap");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_POPUP, PopupMenuId(recent), "&Recent");
  HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 101, "&Clear");
  AppendMenu(popup, MF_STRING | MF_CHECKED, 102, "&Beep");
  AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenu(popup, MF_STRING | MF_GRAYED | MF_MENUBARBREAK, 103, "E&xit");
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  AppendMenu(bar, MF_POPUP, PopupMenuId(popup), "&Echo");
  return bar;
}

bool RegisterClasses(HINSTANCE instance) {
  WNDCLASS windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = EchoProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  windowClass.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  windowClass.lpszClassName = kMainClass;
  if (RegisterClass(&windowClass) == 0) {
    return false;
  }
  windowClass.hbrBackground = ColorIndexBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kPanelClass;
  return RegisterClass(&windowClass) != 0;
}

}  // namespace

int Desk16Main(HINSTANCE instance, INT showMode) {
  if (!RegisterClasses(instance)) {
    return 1;
  }
  programInstance = instance;
  mainWindow = CreateWindow(kMainClass, "Input Echo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30,
                            400, 300, HWND(), MakeMenu(), instance, nullptr);
  panelWindow = CreateWindow(kPanelClass, "", WS_CHILD | WS_BORDER | WS_VISIBLE, 200, 120, 150, 100,
                             mainWindow, ChildIdMenu(kPanelId), instance, nullptr);
  ShowWindow(mainWindow, showMode);
  UpdateWindow(mainWindow);
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}
