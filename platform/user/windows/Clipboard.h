// The window system's clipboard: text only, opened by one window at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/user.h"

namespace desk16 {

class Clipboard {
 public:
  // Fails while another window holds it open.
  bool Open(HWND window);
  bool Close();
  // Only the window that opened it may empty it or put data in.
  bool Empty();
  bool SetText(std::string_view text);
  // The text held; null when none. Valid until the clipboard next changes.
  const char* Text() const { return text_ ? text_->c_str() : nullptr; }
  bool HasText() const { return text_.has_value(); }
  bool IsOpen() const { return isOpen_; }

 private:
  bool isOpen_ = false;
  HWND opener_;
  std::optional<std::string> text_;
};

}  // namespace desk16
