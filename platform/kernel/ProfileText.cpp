/*
 * Compares and narrows text without copying it: Trim and Unquote return views into the caller's
 * bytes, which lets the parser turn them into offsets by subtracting pointers.
 */
#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

char LowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

}  // namespace

std::string_view ProfileText::Trim(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) {
    ++start;
  }
  size_t end = text.size();
  // Stopping at start turns an all-blank text into an empty view.
  while (end > start && IsBlank(text[end - 1])) {
    --end;
  }
  return text.substr(start, end - start);
}

bool ProfileText::NamesMatch(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) {
    return false;
  }
  for (size_t index = 0; index < first.size(); ++index) {
    if (LowerAscii(first[index]) != LowerAscii(second[index])) {
      return false;
    }
  }
  return true;
}

std::string_view ProfileText::Unquote(std::string_view value) {
  // A lone quote is both front and back, so two bytes are required; only the outer pair goes, and
  // "a' stays whole.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace desk16
