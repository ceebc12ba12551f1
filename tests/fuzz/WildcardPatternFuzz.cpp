// A pattern against a name: the matcher agrees with a plain reference that follows the pattern's
// definition word for word, on any bytes, valid UTF-8 or not. Both sides are cut into characters
// (a UTF-8 sequence, or one byte that is not), and a table answers for every pair of suffixes
// whether they match, so the reference takes time in proportion to the two lengths multiplied.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/kernel/Utf8Text.h"
#include "platform/user/controls/AsciiCase.h"
#include "platform/user/controls/WildcardPattern.h"

namespace {

using desk16::AsciiCase;
using desk16::Utf8Text;

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t at = 0; at < text.size();) {
    size_t length = Utf8Text::SequenceLength(text, at);
    length = length == 0 ? 1 : length;
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

// A literal matches the same character, a single byte also in the other ASCII case.
bool SameCharacter(std::string_view literal, std::string_view character) {
  if (literal.size() == 1 && character.size() == 1) {
    return AsciiCase::Folded(literal[0]) == AsciiCase::Folded(character[0]);
  }
  return literal == character;
}

bool ReferenceMatches(std::string_view patternText, std::string_view nameText) {
  std::vector<std::string_view> pattern = Characters(patternText);
  std::vector<std::string_view> name = Characters(nameText);
  // matches[p][n]: pattern from character p matches name from character n.
  std::vector<std::vector<bool>> matches(pattern.size() + 1,
                                         std::vector<bool>(name.size() + 1, false));
  matches[pattern.size()][name.size()] = true;
  for (size_t p = pattern.size(); p-- > 0;) {
    for (size_t n = name.size() + 1; n-- > 0;) {
      bool more = n < name.size();
      if (pattern[p] == "*") {
        // The run is empty, or takes this character and goes on.
        matches[p][n] = matches[p + 1][n] || (more && matches[p][n + 1]);
      } else if (pattern[p] == "?") {
        matches[p][n] = more && matches[p + 1][n + 1];
      } else {
        matches[p][n] = more && SameCharacter(pattern[p], name[n]) && matches[p + 1][n + 1];
      }
    }
  }
  return matches[0][0];
}

}  // namespace

// Input: the pattern, a NUL, the name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  if (split == std::string_view::npos || split > 64 || size - split - 1 > 256) {
    return 0;
  }
  std::string_view pattern = input.substr(0, split);
  std::string_view name = input.substr(split + 1);
  if (desk16::WildcardPattern(pattern).Matches(name) != ReferenceMatches(pattern, name)) {
    std::abort();
  }
  return 0;
}
