// The small text rules shared by the profile parser, editor and lookups.
#pragma once

#include <string_view>

namespace desk16 {

class ProfileText {
 public:
  // Blanks are spaces and tabs; they are ignored around names and values.
  static bool IsBlank(char character) { return character == ' ' || character == '\t'; }
  static std::string_view Trim(std::string_view text);

  // Names match without regard to ASCII case; other bytes must be equal.
  static bool NamesMatch(std::string_view first, std::string_view second);

  // A value wrapped in a matching pair of single or double quotes, without them.
  static std::string_view Unquote(std::string_view value);
};

}  // namespace desk16
