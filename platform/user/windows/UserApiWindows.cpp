// The platform's window functions: classes, creation and destruction, the tree, text, window
// longs and words, properties, system metrics.
#include <cstring>
#include <string>

#include "platform/api/user.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/OutputBuffer.h"
#include "platform/user/windows/DefaultWindowProcedure.h"
#include "platform/user/windows/NonClientFrame.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowLifecycle.h"
#include "platform/user/windows/WindowPositioner.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::Window;
using desk16::WindowSystem;

namespace {

// The windows these functions read and change: the desktop is the system's own, and they leave
// it alone.
Window* ProgramWindow(HWND window) {
  // Answering null for the desktop makes the callers treat it like a handle that names no window:
  // their lookup fails and they return 0, FALSE or a null handle.
  WindowSystem& system = WindowSystem::Current();
  return window == system.tree->Desktop() ? nullptr : desk16::WindowReference::Find(window);
}

// Property names differ only by spelling, not by ASCII case: "MyProp" and "MYPROP" both give the
// key "MYPROP". SetProp, GetProp and RemoveProp must all build their keys here, or a property
// stored under one spelling would not be found under another. Characters outside a to z stay as
// they are.
std::string PropertyKey(LPCSTR name) {
  std::string key = name != nullptr ? name : "";
  for (char& character : key) {
    if (character >= 'a' && character <= 'z') {
      character = static_cast<char>(character - 'a' + 'A');
    }
  }
  return key;
}

INT CopyOut(const std::string& text, LPSTR buffer, INT maxCount) {
  // The test has to come before the cast to size_t, where a negative count would turn into a huge
  // buffer size.
  if (maxCount <= 0) {
    return 0;
  }
  return static_cast<INT>(desk16::OutputBuffer(buffer, static_cast<size_t>(maxCount)).Copy(text));
}

}  // namespace

ATOM RegisterClass(const WNDCLASS* windowClass) {
  if (windowClass == nullptr) {
    return 0;
  }
  return WindowSystem::Current().classes.Register(*windowClass);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  // The instance plays no part, since classes are kept by name alone. The registry also refuses
  // while the class still has windows, so FALSE can mean either an unknown name or a class in use.
  return className != nullptr && WindowSystem::Current().classes.Unregister(className) ? TRUE
                                                                                       : FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* windowClass) {
  desk16::WindowClass* found =
      className != nullptr ? WindowSystem::Current().classes.Find(className) : nullptr;
  if (found == nullptr || windowClass == nullptr) {
    return FALSE;
  }
  windowClass->style = found->style;
  windowClass->lpfnWndProc = found->procedure;
  windowClass->cbClsExtra = static_cast<INT>(found->classExtraBytes);
  windowClass->cbWndExtra = static_cast<INT>(found->windowExtraBytes);
  windowClass->hInstance = found->instance;
  windowClass->hIcon = found->icon;
  windowClass->hCursor = found->cursor;
  windowClass->hbrBackground = found->background;
  // Register keeps a missing menu name as an empty string, and this turns it back into null. Both
  // this pointer and the class name point into the registry's own strings, so they are good only
  // until the class is unregistered.
  windowClass->lpszMenuName = found->menuName.empty() ? nullptr : found->menuName.c_str();
  windowClass->lpszClassName = found->name.c_str();
  return TRUE;
}

INT GetClassName(HWND window, LPSTR buffer, INT maxCount) {
  Window* found = ProgramWindow(window);
  if (found == nullptr || found->Class() == nullptr) {
    return 0;
  }
  return CopyOut(found->Class()->name, buffer, maxCount);
}

// The built-in cursors and icons are known by their ids; programs have none of their own.
HCURSOR LoadCursor(HINSTANCE, UINT cursorId) {
  return HCURSOR(cursorId);
}
HICON LoadIcon(HINSTANCE, UINT iconId) {
  return HICON(iconId);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, INT x, INT y,
                    INT width, INT height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param) {
  // The arguments travel as one CREATESTRUCT because the lifecycle hands a copy of it to the
  // window procedure with WM_NCCREATE and WM_CREATE. The style is carried as a signed LONG and
  // cast back to DWORD there, which keeps its bits.
  CREATESTRUCT create;
  create.lpCreateParams = param;
  create.hInstance = instance;
  create.hMenu = menu;
  create.hwndParent = parent;
  create.cy = height;
  create.cx = width;
  create.y = y;
  create.x = x;
  create.style = static_cast<LONG>(style);
  create.lpszName = windowName;
  create.lpszClass = className;
  create.dwExStyle = exStyle;
  return desk16::WindowLifecycle::Create(create);
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, INT x, INT y, INT width,
                  INT height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                        instance, param);
}

BOOL DestroyWindow(HWND window) {
  return desk16::WindowLifecycle::Destroy(window) ? TRUE : FALSE;
}

// The desktop window is a window too, though most functions leave it alone.
BOOL IsWindow(HWND window) {
  return desk16::WindowReference::Find(window) != nullptr ? TRUE : FALSE;
}

HWND GetDesktopWindow() {
  return WindowSystem::Current().tree->Desktop();
}

HWND GetParent(HWND window) {
  Window* found = ProgramWindow(window);
  if (found == nullptr) {
    return HWND();
  }
  // The tree parent of a top-level window is the desktop, which is not what is answered here: such
  // a window gives its owner, or a null handle if it has none.
  return found->IsChild() ? found->Parent() : found->Owner();
}

// Only a chain of child windows counts: a top-level window is nobody's child, the desktop's
// neither.
BOOL IsChild(HWND parent, HWND window) {
  // Climbs one parent at a time and compares before each step. With C inside B inside the
  // top-level window A, IsChild(A, C) first sees B, then A, and answers TRUE. The climb ends at A
  // because A is not a child, and a window is not counted as its own child.
  for (Window* at = ProgramWindow(window); at != nullptr && at->IsChild();
       at = ProgramWindow(at->Parent())) {
    if (at->Parent() == parent) {
      return TRUE;
    }
  }
  return FALSE;
}

void SetWindowText(HWND window, LPCSTR text) {
  // Goes through the window procedure rather than straight to Window::SetText, so a window that
  // handles WM_SETTEXT itself decides what happens. The const_cast only fits the text into the
  // message parameter.
  SendMessage(window, WM_SETTEXT, 0, PointerParameter(const_cast<char*>(text)));
}

INT GetWindowText(HWND window, LPSTR buffer, INT maxCount) {
  // A count of zero or less must stop here, because the cast to the unsigned WPARAM would present
  // a negative one to the window procedure as a large buffer.
  if (maxCount <= 0 || buffer == nullptr) {
    return 0;
  }
  return static_cast<INT>(
      SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), PointerParameter(buffer)));
}

INT GetWindowTextLength(HWND window) {
  return static_cast<INT>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

namespace {

// True when a whole Value fits at index. With 6 extra bytes and a 4-byte Value, index 2 passes (2
// + 4 = 6) and index 3 fails (3 + 4 = 7). Negative indexes are turned away before the cast to
// size_t, so a named index that a caller does not handle ends up here as no match.
template <typename Value>
bool ExtraBytesHold(const Window& window, INT index) {
  return index >= 0 && static_cast<size_t>(index) + sizeof(Value) <= window.ExtraBytes().size();
}

// The caller must have asked ExtraBytesHold first, as nothing is checked here. The bytes are
// copied with memcpy because index may be any offset, also one that is not aligned for Value.
template <typename Value>
Value ReadExtra(const Window& window, INT index) {
  Value value{};
  std::memcpy(&value, window.ExtraBytes().data() + index, sizeof(Value));
  return value;
}

// The old value is read before the new one goes over it, since the window functions answer what
// was there before. As with ReadExtra, the index must have been checked.
template <typename Value>
Value WriteExtra(Window& window, INT index, Value value) {
  Value previous = ReadExtra<Value>(window, index);
  window.WriteExtraBytes(static_cast<size_t>(index), &value, sizeof(Value));
  return previous;
}

void ReportBadIndex(const char* function, INT index) {
  desk16::Diagnostic::Report(std::string(function) + ": no window value at index " +
                             std::to_string(index));
}

}  // namespace

LONG GetWindowLong(HWND window, INT index) {
  Window* found = ProgramWindow(window);
  if (found == nullptr) {
    return 0;
  }
  // Named indexes are matched first; any other is taken as a byte offset into the extra bytes. A
  // caller cannot tell a stored 0 from a failure by the answer alone, but a bad index also leaves
  // a diagnostic.
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(found->Style());
    case GWL_EXSTYLE:
      return static_cast<LONG>(found->ExStyle());
    default:
      if (ExtraBytesHold<LONG>(*found, index)) {
        return ReadExtra<LONG>(*found, index);
      }
      ReportBadIndex("GetWindowLong", index);
      return 0;
  }
}

LONG SetWindowLong(HWND window, INT index, LONG value) {
  Window* found = ProgramWindow(window);
  if (found == nullptr) {
    return 0;
  }
  LONG previous = 0;
  switch (index) {
    case GWL_STYLE:
      previous = static_cast<LONG>(found->Style());
      // The whole style is replaced, not merged: a caller that wants to change one bit has to read
      // the style, change it and write it back.
      found->SetStyle(static_cast<DWORD>(value));
      return previous;
    case GWL_EXSTYLE:
      previous = static_cast<LONG>(found->ExStyle());
      found->SetExStyle(static_cast<DWORD>(value));
      return previous;
    default:
      if (ExtraBytesHold<LONG>(*found, index)) {
        return WriteExtra<LONG>(*found, index, value);
      }
      ReportBadIndex("SetWindowLong", index);
      return 0;
  }
}

LRESULT GetWindowLongPtr(HWND window, INT index) {
  Window* found = ProgramWindow(window);
  if (found == nullptr || index != GWL_WNDPROC) {
    // Only the window procedure needs the width of a pointer, so every other index goes to
    // GetWindowLong, which looks the window up again and answers 0 if it is gone.
    return index == GWL_WNDPROC ? 0 : GetWindowLong(window, index);
  }
  return reinterpret_cast<LRESULT>(found->Procedure());
}

LRESULT SetWindowLongPtr(HWND window, INT index, LRESULT value) {
  Window* found = ProgramWindow(window);
  if (found == nullptr || index != GWL_WNDPROC) {
    // For indexes other than the procedure the value is cut to a LONG, so a pointer kept in the
    // extra bytes this way survives only if it fits in one.
    return index == GWL_WNDPROC ? 0 : SetWindowLong(window, index, static_cast<LONG>(value));
  }
  // Taken before the change and handed back, so that a program replacing the procedure can pass
  // messages on to the earlier one.
  LRESULT previous = reinterpret_cast<LRESULT>(found->Procedure());
  found->SetProcedure(reinterpret_cast<WNDPROC>(value));
  return previous;
}

WORD GetWindowWord(HWND window, INT index) {
  Window* found = ProgramWindow(window);
  if (found == nullptr) {
    return 0;
  }
  switch (index) {
    case GWW_ID:
      // Ids are kept as UINT but read as a WORD, so only the low 16 bits come back: 0x12345 reads
      // as 0x2345.
      return static_cast<WORD>(found->ChildId());
    case GWW_HINSTANCE:
      return found->Instance().Value();
    case GWW_HWNDPARENT:
      // Follows GetParent, so a top-level window gives its owner here and not the desktop.
      return GetParent(window).Value();
    default:
      if (ExtraBytesHold<WORD>(*found, index)) {
        return ReadExtra<WORD>(*found, index);
      }
      ReportBadIndex("GetWindowWord", index);
      return 0;
  }
}

WORD SetWindowWord(HWND window, INT index, WORD value) {
  Window* found = ProgramWindow(window);
  if (found == nullptr) {
    return 0;
  }
  // The id is the one named word that can be written. Any other index has to be an offset within
  // the extra bytes, or it is reported and nothing changes.
  if (index == GWW_ID) {
    WORD previous = static_cast<WORD>(found->ChildId());
    found->SetChildId(value);
    return previous;
  }
  if (ExtraBytesHold<WORD>(*found, index)) {
    return WriteExtra<WORD>(*found, index, value);
  }
  ReportBadIndex("SetWindowWord", index);
  return 0;
}

INT GetDlgCtrlID(HWND window) {
  Window* found = ProgramWindow(window);
  // A top-level window answers 0 even if SetWindowWord has given it an id.
  return found != nullptr && found->IsChild() ? static_cast<INT>(found->ChildId()) : 0;
}

HWND GetDlgItem(HWND parent, INT childId) {
  Window* found = ProgramWindow(parent);
  if (found == nullptr) {
    return HWND();
  }
  // Looks at direct children only, front to back, so among children with the same id the frontmost
  // wins, and changing their order can change the answer.
  for (HWND child : found->Children()) {
    Window* candidate = ProgramWindow(child);
    if (candidate != nullptr && candidate->ChildId() == static_cast<UINT>(childId)) {
      return child;
    }
  }
  return HWND();
}

BOOL SetProp(HWND window, LPCSTR name, HANDLE data) {
  Window* found = ProgramWindow(window);
  if (found == nullptr || name == nullptr) {
    return FALSE;
  }
  // Setting a name that exists replaces its handle. The earlier handle is not returned, so a
  // caller who still needs it must fetch it first.
  found->SetProperty(PropertyKey(name), data);
  return TRUE;
}

HANDLE GetProp(HWND window, LPCSTR name) {
  Window* found = ProgramWindow(window);
  if (found == nullptr || name == nullptr) {
    return HANDLE();
  }
  // A null handle means no such window, no such name or a property that was set to null.
  return found->Property(PropertyKey(name));
}

HANDLE RemoveProp(HWND window, LPCSTR name) {
  Window* found = ProgramWindow(window);
  if (found == nullptr || name == nullptr) {
    return HANDLE();
  }
  // The handle goes back to the caller, and the window keeps no record of it.
  return found->RemoveProperty(PropertyKey(name));
}

INT GetSystemMetrics(INT index) {
  return static_cast<INT>(desk16::SystemMetrics::Value(index));
}
