/*
 * Compares resource names and words them for messages; in both, a number takes precedence over the
 * text.
 */
#include "tools/rc/ResourceScript.h"

#include <algorithm>

#include "platform/kernel/Diagnostic.h"

namespace desk16::rc {
namespace {

// As the module's name table folds case: ASCII only.
char AsciiUpper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

}  // namespace

bool ResourceName::SameAs(const ResourceName& other) const {
  // A number never equals a string: against an empty optional the comparison is false, so 5 and
  // "5" are two names.
  if (number || other.number) {
    return number == other.number;
  }
  return std::equal(text.begin(), text.end(), other.text.begin(), other.text.end(),
                    [](char left, char right) { return AsciiUpper(left) == AsciiUpper(right); });
}

std::string ResourceName::Describe() const {
  return number ? std::to_string(*number) : Diagnostic::QuotedExcerpt(text);
}

}  // namespace desk16::rc
