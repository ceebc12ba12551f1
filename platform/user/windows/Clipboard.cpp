#include "platform/user/windows/Clipboard.h"

namespace desk16 {

bool Clipboard::Open(HWND window) {
  if (isOpen_ && opener_ != window) {
    return false;
  }
  isOpen_ = true;
  opener_ = window;
  return true;
}

bool Clipboard::Close() {
  if (!isOpen_) {
    return false;
  }
  isOpen_ = false;
  opener_ = HWND();
  return true;
}

bool Clipboard::Empty() {
  if (!isOpen_) {
    return false;
  }
  text_.reset();
  return true;
}

bool Clipboard::SetText(std::string_view text) {
  if (!isOpen_) {
    return false;
  }
  // The text ends at its first terminator, as every string of the platform does.
  text_.emplace(text.substr(0, text.find('\0')));
  return true;
}

}  // namespace desk16
