/*
 * Keeps the state of one window consistent where a plain setter would not do: bounds of the extra
 * bytes, a child list without duplicates, the link between placement and style bits, and the link
 * between update region and pending erase. Nothing here sends messages or repaints.
 */
#include "platform/user/windows/Window.h"

#include <algorithm>
#include <cstring>

namespace desk16 {

bool Window::WriteExtraBytes(size_t offset, const void* bytes, size_t count) {
  // Subtracting instead of adding offset and count avoids a sum that could wrap. With 8 bytes,
  // offset 6 and count 4 fail because 4 > 2.
  if (offset > extraBytes_.size() || count > extraBytes_.size() - offset) {
    return false;
  }
  std::memcpy(extraBytes_.data() + offset, bytes, count);
  return true;
}

HANDLE Window::Property(const std::string& name) const {
  auto found = properties_.find(name);
  return found != properties_.end() ? found->second : HANDLE();
}

HANDLE Window::RemoveProperty(const std::string& name) {
  auto found = properties_.find(name);
  if (found == properties_.end()) {
    return HANDLE();
  }
  HANDLE data = found->second;
  properties_.erase(found);
  return data;
}

void Window::Identify(HWND handle, uint64_t serial, HWND parent) {
  handle_ = handle;
  serial_ = serial;
  parent_ = parent;
}

void Window::PlaceChild(HWND child, size_t position) {
  // Removing first keeps the child from appearing twice, and the position is then limited by the
  // shortened list.
  RemoveChild(child);
  position = std::min(position, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), child);
}

void Window::RemoveChild(HWND child) {
  std::erase(children_, child);
}

void Window::SetOrigin(WindowClass* windowClass, HINSTANCE instance, HWND owner) {
  windowClass_ = windowClass;
  instance_ = instance;
  owner_ = owner;
}

void Window::SetPlacement(desk16::Placement placement) {
  // Only leaving Normal saves the rectangle, so going from maximized to minimized keeps the
  // earlier normal one.
  if (placement_ == Placement::Normal && placement != Placement::Normal) {
    restoreRect_ = rect_;
  }
  if (placement == Placement::Minimized) {
    // Reads the old placement, so it must come before the assignment below.
    restoresMaximized_ = placement_ == Placement::Maximized;
  }
  placement_ = placement;
  style_ &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  if (placement == Placement::Minimized) {
    style_ |= WS_MINIMIZE;
  } else if (placement == Placement::Maximized) {
    style_ |= WS_MAXIMIZE;
  }
}

void Window::AddUpdate(const Region& area, bool erase) {
  update_.Union(area);
  eraseBackground_ = eraseBackground_ || erase;
}

void Window::SubtractUpdate(const Region& area) {
  update_.Subtract(area);
  if (update_.IsEmpty()) {
    eraseBackground_ = false;
  }
}

void Window::ClearUpdate() {
  update_.Clear();
  eraseBackground_ = false;
}

}  // namespace desk16
