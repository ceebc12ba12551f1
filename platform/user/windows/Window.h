// One window: what the platform keeps for it behind its handle. Every field is read through its
// accessor and written through a setter, and a setter that keeps a rule says so where it is
// declared. Who writes what: the window functions what a program may change, the window tree
// the links, the lifecycle the state and what creation fixes, the positioner the rectangles and
// the placement (and showing and hiding, which it repaints), the paint manager the update
// region, the default procedure the caption's activation, the menus the system menu.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/gdi/Region.h"

namespace desk16 {

struct WindowClass;

enum class WindowState { Creating, Alive, Destroying };
enum class Placement { Normal, Minimized, Maximized };

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // What a program may change through the window functions, kept as it is given: a style set
  // so shows, hides or repaints nothing (ShowWindow and EnableWindow do).
  WNDPROC Procedure() const { return procedure_; }
  void SetProcedure(WNDPROC procedure) { procedure_ = procedure; }
  DWORD Style() const { return style_; }
  void SetStyle(DWORD style) { style_ = style; }
  DWORD ExStyle() const { return exStyle_; }
  void SetExStyle(DWORD exStyle) { exStyle_ = exStyle; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  HMENU Menu() const { return menu_; }
  void SetMenu(HMENU menu) { menu_ = menu; }
  UINT ChildId() const { return childId_; }
  void SetChildId(UINT childId) { childId_ = childId; }
  // The class's extra bytes, as many as it asked for, zeroed when the window is made.
  const std::vector<uint8_t>& ExtraBytes() const { return extraBytes_; }
  void ClearExtraBytes(size_t count) { extraBytes_.assign(count, 0); }
  // False, and nothing written, where the bytes would run past the end.
  bool WriteExtraBytes(size_t offset, const void* bytes, size_t count);
  // The window's properties by name; a null handle where it has none of that name.
  HANDLE Property(const std::string& name) const;
  void SetProperty(const std::string& name, HANDLE data) { properties_[name] = data; }
  // Takes the property away, answering what it held.
  HANDLE RemoveProperty(const std::string& name);

  // The window tree's: the handle and its serial, fixed when the tree adds the window, and the
  // links. The children run front to back; the parent of a top-level window is the desktop.
  HWND Handle() const { return handle_; }
  uint64_t Serial() const { return serial_; }
  void Identify(HWND handle, uint64_t serial, HWND parent);
  HWND Parent() const { return parent_; }
  const std::vector<HWND>& Children() const { return children_; }
  // At position (0 the front; past the end the back), after taking it out where it stood.
  void PlaceChild(HWND child, size_t position);
  void RemoveChild(HWND child);

  // The lifecycle's: the state, and what creation fixes for the window's life.
  WindowState State() const { return state_; }
  void SetState(WindowState state) { state_ = state; }
  WindowClass* Class() const { return windowClass_; }
  HINSTANCE Instance() const { return instance_; }
  // The window a top-level pop-up or overlapped window belongs to.
  HWND Owner() const { return owner_; }
  void SetOrigin(WindowClass* windowClass, HINSTANCE instance, HWND owner);

  // The default procedure's: the caption's colours, as WM_NCACTIVATE last set them.
  bool CaptionActive() const { return captionActive_; }
  void SetCaptionActive(bool active) { captionActive_ = active; }

  // The menus': the window's own copy of its system menu, once made.
  HMENU SystemMenu() const { return systemMenu_; }
  void SetSystemMenu(HMENU menu) { systemMenu_ = menu; }

  // The positioner's. Both rectangles are in the coordinates of the parent's client area (the
  // screen's for top-level windows), as WM_NCCALCSIZE sees them, so children follow a moving
  // parent.
  const RECT& Rect() const { return rect_; }
  void SetRect(const RECT& rect) { rect_ = rect; }
  const RECT& Client() const { return client_; }
  void SetClient(const RECT& client) { client_ = client; }
  // Where a minimized or maximized window goes back to.
  const RECT& RestoreRect() const { return restoreRect_; }
  void SetRestoreRect(const RECT& rect) { restoreRect_ = rect; }
  desk16::Placement Placement() const { return placement_; }
  // Leaving the normal placement keeps the rectangle to go back to; an icon made from a
  // maximized window remembers it, to open maximized again; WS_MINIMIZE and WS_MAXIMIZE of the
  // style always say the placement.
  void SetPlacement(desk16::Placement placement);
  bool RestoresMaximized() const { return restoresMaximized_; }

  // The paint manager's: what waits to be painted, in screen coordinates, and whether its
  // background waits to be erased; once nothing waits, nothing waits to be erased either.
  const Region& UpdateRegion() const { return update_; }
  bool ErasePending() const { return eraseBackground_; }
  void AddUpdate(const Region& area, bool erase);
  void SubtractUpdate(const Region& area);
  void ClearUpdate();
  void SetErasePending(bool pending) { eraseBackground_ = pending; }

  bool IsChild() const { return (style_ & WS_CHILD) != 0; }
  bool IsVisibleStyle() const { return (style_ & WS_VISIBLE) != 0; }
  bool IsDisabledStyle() const { return (style_ & WS_DISABLED) != 0; }
  // A menu bar belongs to top-level windows only; for a child the menu slot is its id.
  bool HasMenuBar() const { return !IsChild() && static_cast<bool>(menu_); }

 private:
  WNDPROC procedure_ = nullptr;
  DWORD style_ = 0;
  DWORD exStyle_ = 0;
  std::string text_;
  HMENU menu_;
  UINT childId_ = 0;
  std::vector<uint8_t> extraBytes_;
  std::map<std::string, HANDLE> properties_;
  HWND handle_;
  uint64_t serial_ = 0;
  HWND parent_;
  std::vector<HWND> children_;
  WindowState state_ = WindowState::Creating;
  WindowClass* windowClass_ = nullptr;
  HINSTANCE instance_;
  HWND owner_;
  bool captionActive_ = false;
  HMENU systemMenu_;
  RECT rect_;
  RECT client_;
  RECT restoreRect_;
  desk16::Placement placement_ = desk16::Placement::Normal;
  bool restoresMaximized_ = false;
  Region update_;
  bool eraseBackground_ = false;
};

}  // namespace desk16
