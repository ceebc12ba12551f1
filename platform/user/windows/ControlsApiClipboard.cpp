// The platform's clipboard functions.
#include "platform/api/controls.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::WindowSystem;

BOOL OpenClipboard(HWND window) {
  return WindowSystem::Current().clipboard.Open(window) ? TRUE : FALSE;
}

BOOL CloseClipboard() {
  return WindowSystem::Current().clipboard.Close() ? TRUE : FALSE;
}

BOOL EmptyClipboard() {
  return WindowSystem::Current().clipboard.Empty() ? TRUE : FALSE;
}

// Null is turned away here because SetText takes a string_view, which must not be built from a
// null pointer.
BOOL SetClipboardData(UINT format, LPCSTR text) {
  if (format != CF_TEXT || text == nullptr) {
    return FALSE;
  }
  return WindowSystem::Current().clipboard.SetText(text) ? TRUE : FALSE;
}

// Reading needs the clipboard open, though not by a particular window; the pointer returned is the
// clipboard's own storage, not a copy.
LPCSTR GetClipboardData(UINT format) {
  desk16::Clipboard& clipboard = WindowSystem::Current().clipboard;
  if (format != CF_TEXT || !clipboard.IsOpen()) {
    return nullptr;
  }
  return clipboard.Text();
}

// Unlike reading, this works while the clipboard is closed.
BOOL IsClipboardFormatAvailable(UINT format) {
  return format == CF_TEXT && WindowSystem::Current().clipboard.HasText() ? TRUE : FALSE;
}
