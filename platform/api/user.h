// User services: window classes, windows, messages and the queue, painting, focus and input.
#pragma once

#include "platform/api/messages.h"
#include "platform/api/types.h"

using ATOM = WORD;
using HANDLE = Handle<struct AnyKind>;
using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using TIMERPROC = void (*)(HWND window, UINT message, UINT timerId, DWORD time);

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
// The top bit, so a style kept in a signed LONG, as CREATESTRUCT and GetWindowLong do, turns
// negative when this is set. Test it with & rather than by magnitude.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Both bits of WS_BORDER and WS_DLGFRAME: 0x00800000 | 0x00400000 = 0x00C00000. A window has a
// caption only when (style & WS_CAPTION) == WS_CAPTION; a plain nonzero test also succeeds for a
// window with just a border.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. By the window system's
// convention the bits mean group and tab stop on a child control and caption buttons on a framed
// window, so look at the kind of window before reading them.
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Comes to 0x80880000. The WS_DLGFRAME bit is absent, so this is a bordered window without a
// caption; add WS_CAPTION to get a title.
inline constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
inline constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

// Extended styles live in a DWORD of their own: the exStyle argument of CreateWindowEx, dwExStyle
// in CREATESTRUCT, and the long at GWL_EXSTYLE. They must not be ORed into the ordinary style,
// where the same low bits carry other meanings.
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;

// Class styles.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_OWNDC = 0x0020;
inline constexpr UINT CS_CLASSDC = 0x0040;
inline constexpr UINT CS_PARENTDC = 0x0080;
inline constexpr UINT CS_NOCLOSE = 0x0200;
inline constexpr UINT CS_SAVEBITS = 0x0800;
inline constexpr UINT CS_GLOBALCLASS = 0x4000;

// The position and size CreateWindow chooses itself. Plain integers are 16-bit, so the
// platform's marker is the smallest of them.
inline constexpr INT CW_USEDEFAULT = static_cast<INT>(0x8000);

// ShowWindow commands.
inline constexpr INT SW_HIDE = 0;
inline constexpr INT SW_SHOWNORMAL = 1;
// Same value as SW_SHOWNORMAL, as SW_MAXIMIZE is the same as SW_SHOWMAXIMIZED, so one switch
// cannot have a case for both names. The commands are plain numbers, not flags to combine.
inline constexpr INT SW_NORMAL = 1;
inline constexpr INT SW_SHOWMINIMIZED = 2;
inline constexpr INT SW_SHOWMAXIMIZED = 3;
inline constexpr INT SW_MAXIMIZE = 3;
inline constexpr INT SW_SHOWNOACTIVATE = 4;
inline constexpr INT SW_SHOW = 5;
inline constexpr INT SW_MINIMIZE = 6;
inline constexpr INT SW_SHOWMINNOACTIVE = 7;
inline constexpr INT SW_SHOWNA = 8;
inline constexpr INT SW_RESTORE = 9;

// WM_SIZE kinds.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;

// SetWindowPos flags and insert-after markers.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
// This is the null handle, so an insertAfter left empty asks for the top of the z-order rather
// than for no change. Pass SWP_NOZORDER to keep the present order.
inline constexpr HWND HWND_TOP = HWND();
inline constexpr HWND HWND_BOTTOM = HWND(uint16_t{1});

// GetWindow relations: siblings in the z-order (front to back), the owner, the front child.
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

// WM_NCHITTEST answers.
inline constexpr INT HTERROR = -2;
// Negative answers need care when packed: in a WORD, -1 becomes 0xFFFF. Cast the word back to INT
// before comparing, or 65535 will not match HTTRANSPARENT.
inline constexpr INT HTTRANSPARENT = -1;
inline constexpr INT HTNOWHERE = 0;
inline constexpr INT HTCLIENT = 1;
inline constexpr INT HTCAPTION = 2;
inline constexpr INT HTSYSMENU = 3;
inline constexpr INT HTMENU = 5;
inline constexpr INT HTHSCROLL = 6;
inline constexpr INT HTVSCROLL = 7;
inline constexpr INT HTMINBUTTON = 8;
inline constexpr INT HTREDUCE = 8;
inline constexpr INT HTMAXBUTTON = 9;
inline constexpr INT HTZOOM = 9;
// The eight sizing edges and corners run without a gap from 10 to 17, so a range test from HTLEFT
// to HTBOTTOMRIGHT finds them. HTBORDER, at 18, falls just outside.
inline constexpr INT HTLEFT = 10;
inline constexpr INT HTRIGHT = 11;
inline constexpr INT HTTOP = 12;
inline constexpr INT HTTOPLEFT = 13;
inline constexpr INT HTTOPRIGHT = 14;
inline constexpr INT HTBOTTOM = 15;
inline constexpr INT HTBOTTOMLEFT = 16;
inline constexpr INT HTBOTTOMRIGHT = 17;
inline constexpr INT HTBORDER = 18;

// WM_SYSCOMMAND commands; the low four bits are the system's own.
inline constexpr WPARAM SC_SIZE = 0xF000;
inline constexpr WPARAM SC_MOVE = 0xF010;
inline constexpr WPARAM SC_MINIMIZE = 0xF020;
inline constexpr WPARAM SC_MAXIMIZE = 0xF030;
inline constexpr WPARAM SC_NEXTWINDOW = 0xF040;
inline constexpr WPARAM SC_PREVWINDOW = 0xF050;
inline constexpr WPARAM SC_CLOSE = 0xF060;
inline constexpr WPARAM SC_VSCROLL = 0xF070;
inline constexpr WPARAM SC_HSCROLL = 0xF080;
inline constexpr WPARAM SC_MOUSEMENU = 0xF090;
inline constexpr WPARAM SC_KEYMENU = 0xF100;
inline constexpr WPARAM SC_ARRANGE = 0xF110;
inline constexpr WPARAM SC_RESTORE = 0xF120;
inline constexpr WPARAM SC_TASKLIST = 0xF130;
// Apply this to wParam before comparing it with an SC_ value: 0xF012 & 0xFFF0 gives 0xF010, which
// is SC_MOVE, while the raw 0xF012 matches none of the commands.
inline constexpr WPARAM SC_COMMAND_MASK = 0xFFF0;

// WM_ACTIVATE states.
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;
inline constexpr WPARAM WA_CLICKACTIVE = 2;

// Mouse-message key flags in wParam.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
// These bits are not virtual key codes, though the names look alike: MK_SHIFT is 0x0004 and
// VK_SHIFT is 0x10, which is the value of MK_MBUTTON.
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// PeekMessage options.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
inline constexpr UINT PM_NOYIELD = 0x0002;

// Window longs and words.
inline constexpr INT GWL_WNDPROC = -4;
// The prefix tells the width: GWW_ indexes go with GetWindowWord and SetWindowWord, GWL_ indexes
// with the long forms. A handle or id is 16 bits and fits a word; the window procedure's address
// needs GetWindowLongPtr.
inline constexpr INT GWW_HINSTANCE = -6;
inline constexpr INT GWW_HWNDPARENT = -8;
inline constexpr INT GWW_ID = -12;
inline constexpr INT GWL_STYLE = -16;
inline constexpr INT GWL_EXSTYLE = -20;

// Virtual keys.
inline constexpr UINT VK_LBUTTON = 0x01;
inline constexpr UINT VK_RBUTTON = 0x02;
inline constexpr UINT VK_CANCEL = 0x03;
inline constexpr UINT VK_MBUTTON = 0x04;
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_PAUSE = 0x13;
inline constexpr UINT VK_CAPITAL = 0x14;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
// The arrow codes equal the ASCII codes of % & ' and (, and VK_DELETE equals that of a full stop.
// A key code must therefore not be taken for a typed character.
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
// F1 to F12 are consecutive, so function key n is VK_F1 + n - 1: F5 is 0x70 + 4 = 0x74.
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F2 = 0x71;
inline constexpr UINT VK_F3 = 0x72;
inline constexpr UINT VK_F4 = 0x73;
inline constexpr UINT VK_F5 = 0x74;
inline constexpr UINT VK_F6 = 0x75;
inline constexpr UINT VK_F7 = 0x76;
inline constexpr UINT VK_F8 = 0x77;
inline constexpr UINT VK_F9 = 0x78;
inline constexpr UINT VK_F10 = 0x79;
inline constexpr UINT VK_F11 = 0x7A;
inline constexpr UINT VK_F12 = 0x7B;
// Fits between VK_OEM_COMMA (0xBC) and VK_OEM_PERIOD (0xBE), which keys.h declares with the other
// punctuation keys.
inline constexpr UINT VK_OEM_MINUS = 0xBD;
// Letters and digits are their ASCII capitals and digits: 'A'..'Z', '0'..'9'.

// System metrics.
inline constexpr INT SM_CXSCREEN = 0;
inline constexpr INT SM_CYSCREEN = 1;
inline constexpr INT SM_CXVSCROLL = 2;
inline constexpr INT SM_CYHSCROLL = 3;
inline constexpr INT SM_CYCAPTION = 4;
inline constexpr INT SM_CXBORDER = 5;
inline constexpr INT SM_CYBORDER = 6;
inline constexpr INT SM_CXDLGFRAME = 7;
inline constexpr INT SM_CYDLGFRAME = 8;
inline constexpr INT SM_CXICON = 11;
inline constexpr INT SM_CYICON = 12;
inline constexpr INT SM_CXCURSOR = 13;
inline constexpr INT SM_CYCURSOR = 14;
inline constexpr INT SM_CYMENU = 15;
inline constexpr INT SM_CXFULLSCREEN = 16;
inline constexpr INT SM_CYFULLSCREEN = 17;
inline constexpr INT SM_CYVSCROLL = 20;
inline constexpr INT SM_CXHSCROLL = 21;
inline constexpr INT SM_CXMIN = 28;
inline constexpr INT SM_CYMIN = 29;
inline constexpr INT SM_CXSIZE = 30;
inline constexpr INT SM_CYSIZE = 31;
inline constexpr INT SM_CXFRAME = 32;
inline constexpr INT SM_CYFRAME = 33;
inline constexpr INT SM_CXMINTRACK = 34;
inline constexpr INT SM_CYMINTRACK = 35;
inline constexpr INT SM_CXDOUBLECLK = 36;
inline constexpr INT SM_CYDOUBLECLK = 37;
inline constexpr INT SM_CXICONSPACING = 38;
inline constexpr INT SM_CYICONSPACING = 39;
// One past the highest index, not a metric itself. The named indexes leave gaps below it, such as
// 9, 10 and 22 to 27, so being less than this does not mean an index has a name here.
inline constexpr INT SM_CMETRICS = 40;

// MessageBeep kinds.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
// The icon kinds are values of one field, not separate flags: 0x0030 contains the bits of both
// MB_ICONHAND and MB_ICONQUESTION. Compare the whole field instead of testing single bits.
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;

// Built-in cursors and icons for LoadCursor and LoadIcon with no instance.
inline constexpr UINT IDC_ARROW = 32512;
inline constexpr UINT IDC_WAIT = 32514;
// Icon and cursor numbers overlap: 32512 is both IDC_ARROW and IDI_APPLICATION. Only the choice of
// LoadCursor or LoadIcon tells them apart; the compiler cannot catch a mix-up, since both are
// UINT.
inline constexpr UINT IDI_APPLICATION = 32512;
inline constexpr UINT IDI_HAND = 32513;
inline constexpr UINT IDI_QUESTION = 32514;
inline constexpr UINT IDI_EXCLAMATION = 32515;
inline constexpr UINT IDI_ASTERISK = 32516;

// What RegisterClass is given. A declared WNDCLASS starts with null handles, null pointers and
// zeros, so a program sets just the fields it needs. The two names are bare pointers, and the
// structure neither copies nor frees their text.
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  INT cbClsExtra = 0;
  INT cbWndExtra = 0;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};

// A class background may be a system colour given as its index plus one (COLOR_WINDOW + 1).
constexpr HBRUSH ColorIndexBrush(INT colorIndex) {
  // Adding one keeps colour index 0 from becoming the null handle, which means no brush; index 5
  // gives handle value 6. The result is a number in disguise, not a brush object to draw with or
  // delete.
  return HBRUSH(static_cast<uint16_t>(colorIndex + 1));
}

// The fields run in exactly the reverse order of CreateWindowEx's arguments, so height comes
// before width and y before x. Set them by name; a positional list in argument order would swap
// them.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance;
  // Holds the child's id when the window is a child; read it with ChildIdFromMenu then, and as a
  // menu otherwise.
  HMENU hMenu;
  HWND hwndParent;
  INT cy = 0;
  INT cx = 0;
  INT y = 0;
  INT x = 0;
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

// For a child window the menu argument of CreateWindow carries its id instead of a menu.
constexpr HMENU ChildIdMenu(UINT childId) {
  // The id becomes the handle's value unchanged, so id 0 makes the null handle. Nothing in the
  // handle marks it as an id; only the window's WS_CHILD style does.
  return HMENU(childId);
}
constexpr UINT ChildIdFromMenu(HMENU menu) {
  return menu.Value();
}

// GetMessage or PeekMessage fills it, then TranslateMessage and DispatchMessage read it. Code that
// copies or rebuilds a message between these steps must keep every field, including characters.
struct MSG {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
  // desk16: the UTF-8 bytes of the character a key press produced, first byte lowest, kept
  // for TranslateMessage. Programs leave it alone.
  DWORD characters = 0;
};

// BeginPaint fills this and EndPaint takes the same structure back, so keep it unchanged between
// the two calls.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase = FALSE;
  RECT rcPaint;
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[16] = {};
};

// Reached through the pointer in WM_GETMINMAXINFO's lParam; a window changes the limits in place.
// The coordinates are 16-bit, so no size here can exceed 32767.
struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

// The mouse position packed into a message's lParam: x in the low word, y in the high word,
// both signed.
constexpr LPARAM PointParameter(POINT point) {
  // Negative coordinates travel as their 16-bit patterns: {-3, 10} becomes the words 0xFFFD and
  // 0x000A, packed as 0x000AFFFD.
  return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}
constexpr POINT PointFromParameter(LPARAM lParam) {
  // The casts to int16_t bring the sign back: 0xFFFD reads as -3 rather than 65533. PackedValue
  // first drops the upper half of a 64-bit lParam, so whatever sits there does not affect the
  // point.
  return POINT{static_cast<int16_t>(LOWORD(PackedValue(lParam))),
               static_cast<int16_t>(HIWORD(PackedValue(lParam)))};
}
// WM_NCCALCSIZE and WM_GETMINMAXINFO pass pointers in lParam.
inline LPARAM PointerParameter(void* pointer) {
  return reinterpret_cast<LPARAM>(pointer);
}
// Nothing checks that lParam really holds a Target, so the caller must name the type that the
// message is defined to carry. The pointer conveys no ownership, and a zero lParam comes back as
// null.
template <typename Target>
Target* PointerFromParameter(LPARAM lParam) {
  return reinterpret_cast<Target*>(lParam);
}

// Classes.
ATOM RegisterClass(const WNDCLASS* windowClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass);
INT GetClassName(HWND window, LPSTR buffer, INT maxCount);
HCURSOR LoadCursor(HINSTANCE instance, UINT cursorId);
HICON LoadIcon(HINSTANCE instance, UINT iconId);

// Windows.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, INT x, INT y, INT width,
                  INT height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, INT x, INT y,
                    INT width, INT height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetDesktopWindow();
HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT relation);
HWND GetTopWindow(HWND parent);  // the front child; of the desktop (null parent): top-level
BOOL IsChild(HWND parent, HWND window);
BOOL ShowWindow(HWND window, INT command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
void MoveWindow(HWND window, INT x, INT y, INT width, INT height, BOOL repaint);
void SetWindowPos(HWND window, HWND insertAfter, INT x, INT y, INT width, INT height, UINT flags);
void BringWindowToTop(HWND window);
void GetWindowRect(HWND window, RECT* rect);
void GetClientRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
HWND WindowFromPoint(POINT point);
void SetWindowText(HWND window, LPCSTR text);
INT GetWindowText(HWND window, LPSTR buffer, INT maxCount);
INT GetWindowTextLength(HWND window);
LONG GetWindowLong(HWND window, INT index);
LONG SetWindowLong(HWND window, INT index, LONG value);
WORD GetWindowWord(HWND window, INT index);
WORD SetWindowWord(HWND window, INT index, WORD value);
INT GetDlgCtrlID(HWND window);
HWND GetDlgItem(HWND parent, INT childId);
// A HANDLE is a type of its own, so other handles must be rewrapped by value: HANDLE(menu.Value())
// going in and HMENU(data.Value()) coming out. It holds 16 bits, too few for a pointer.
BOOL SetProp(HWND window, LPCSTR name, HANDLE data);
HANDLE GetProp(HWND window, LPCSTR name);
HANDLE RemoveProp(HWND window, LPCSTR name);

// Messages.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The message waits in the queue after this returns, so a pointer in lParam must outlive the
// caller's locals. SendMessage waits for the answer and can pass the address of a local.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(INT exitCode);
BOOL GetMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage);
BOOL PeekMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage, UINT remove);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Packed like a mouse message's lParam; unpack it with PointFromParameter so that negative
// coordinates keep their sign.
DWORD GetMessagePos();
LONG GetMessageTime();
// elapse is a 16-bit count of milliseconds, so one interval lasts at most 65535, about 65 seconds.
// Longer waits have to count several ticks.
UINT SetTimer(HWND window, UINT timerId, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT timerId);
// The 32-bit millisecond count wraps after about 49.7 days. Subtract two readings as DWORDs
// instead of comparing them: 5 - 0xFFFFFFFB still gives 10.
DWORD GetTickCount();
void MessageBeep(UINT kind);

// Painting.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
void UpdateWindow(HWND window);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
INT ReleaseDC(HWND window, HDC dc);

// Focus, activation, capture and the keyboard.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
// By the window system's convention the top bit means the key is down. INT is 16-bit here, so that
// shows as a negative result, and the low bit holds the toggle state of keys such as VK_CAPITAL.
INT GetKeyState(INT virtualKey);
void GetCursorPos(POINT* point);

INT GetSystemMetrics(INT index);

// The pointer-wide form of the window long that holds the window procedure, for subclassing:
// a procedure's address does not fit in 32 bits on this machine.
LRESULT GetWindowLongPtr(HWND window, INT index);
// When subclassing, keep the earlier procedure and pass it to CallWindowProc for messages the new
// one does not handle; calling it through the 32-bit SetWindowLong would cut the address.
LRESULT SetWindowLongPtr(HWND window, INT index, LRESULT value);
