// A pattern against a name: the matcher agrees with a plain recursive reference that tries every
// way a '*' can stretch, on any bytes, valid UTF-8 or not.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/kernel/Utf8Text.h"
#include "platform/user/controls/AsciiCase.h"
#include "platform/user/controls/WildcardPattern.h"

namespace {

using desk16::AsciiCase;
using desk16::Utf8Text;

size_t CharacterLength(std::string_view text) {
  size_t length = Utf8Text::SequenceLength(text, 0);
  return length == 0 ? 1 : length;
}

bool ReferenceMatches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) {
    return name.empty();
  }
  if (pattern[0] == '*') {
    // The run may be empty, or take one more whole character.
    for (size_t taken = 0;; taken += CharacterLength(name.substr(taken))) {
      if (ReferenceMatches(pattern.substr(1), name.substr(taken))) {
        return true;
      }
      if (taken >= name.size()) {
        return false;
      }
    }
  }
  if (name.empty()) {
    return false;
  }
  if (pattern[0] == '?') {
    return ReferenceMatches(pattern.substr(1), name.substr(CharacterLength(name)));
  }
  return AsciiCase::Folded(pattern[0]) == AsciiCase::Folded(name[0]) &&
         ReferenceMatches(pattern.substr(1), name.substr(1));
}

}  // namespace

// Input: the pattern, a NUL, the name; both kept short so the reference stays quick.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  if (split == std::string_view::npos || split > 12 || size - split - 1 > 24) {
    return 0;
  }
  std::string_view pattern = input.substr(0, split);
  std::string_view name = input.substr(split + 1);
  if (desk16::WildcardPattern(pattern).Matches(name) != ReferenceMatches(pattern, name)) {
    std::abort();
  }
  return 0;
}
