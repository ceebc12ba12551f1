// The small text rules shared by the profile parser, editor and lookups.
#pragma once

#include <string_view>

namespace desk16 {

class ProfileText {
 public:
  // Editors on some systems start UTF-8 files with it; it is not part of the first line.
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  // Blanks are spaces and tabs; they are ignored around names and values.
  static bool IsBlank(char character) { return character == ' ' || character == '\t'; }
  // Inline, as the parser calls them for every line.
  static std::string_view Trim(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
      ++start;
    }
    return TrimEnd(text.substr(start));
  }
  static std::string_view TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
      --end;
    }
    return std::string_view(text.data(), end);
  }

  // Names match without regard to ASCII case; other bytes must be equal.
  static bool NamesMatch(std::string_view first, std::string_view second);

  // A value wrapped in a matching pair of single or double quotes, without them.
  static std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      return std::string_view(value.data() + 1, value.size() - 2);
    }
    return value;
  }
};

}  // namespace desk16
