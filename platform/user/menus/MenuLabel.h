// What a menu label says to the eye and to the keyboard: the text before a tab (with "&x"
// marking x as the mnemonic and "&&" one "&") and the text after it, shown as written in a
// second column.
#pragma once

#include <string_view>

namespace desk16 {

class MenuLabel {
 public:
  explicit MenuLabel(std::string_view label);

  std::string_view Main() const { return main_; }
  std::string_view Shortcut() const { return shortcut_; }
  // The mnemonic in lower case, 0 when the label has none.
  char Mnemonic() const { return mnemonic_; }
  bool Matches(char character) const;

 private:
  std::string_view main_;
  std::string_view shortcut_;
  char mnemonic_ = 0;
};

}  // namespace desk16
