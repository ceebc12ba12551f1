// A label as the user reads it on the screen: the mnemonic marks left out ("&&" is one "&"),
// and of a menu item only the part before its tab, the shortcut being shown apart. A name a
// script gives matches the text exactly, but for each "*" in it, which stands for any run of
// characters ("2 *" is the second recent file wherever it lives).
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

class ShownText {
 public:
  static std::string Of(std::string_view label);
  static bool Matches(std::string_view shown, std::string_view name);
};

}  // namespace desk16
