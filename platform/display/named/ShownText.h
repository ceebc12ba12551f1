// A label as the user reads it on the screen: the mnemonic marks left out ("&&" is one "&"),
// and of a menu item only the part before its tab, the shortcut being shown apart.
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

class ShownText {
 public:
  static std::string Of(std::string_view label);
};

}  // namespace desk16
