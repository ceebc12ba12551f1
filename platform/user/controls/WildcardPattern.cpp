#include "platform/user/controls/WildcardPattern.h"

#include <algorithm>

#include "platform/user/controls/AsciiCase.h"

#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

size_t CharacterLength(std::string_view text, size_t position) {
  return std::max<size_t>(Utf8Text::SequenceLength(text, position), 1);
}

}  // namespace

bool WildcardPattern::HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool WildcardPattern::Matches(std::string_view name) const {
  // Greedy with one point to come back to: the latest '*' and where its run ended, which is
  // enough for patterns without character classes.
  size_t at = 0;
  size_t in = 0;
  size_t starAt = std::string::npos;
  size_t starIn = 0;
  while (in < name.size()) {
    if (at < pattern_.size() && pattern_[at] == '*') {
      starAt = at++;
      starIn = in;
    } else if (at < pattern_.size() && pattern_[at] == '?') {
      ++at;
      in += CharacterLength(name, in);
    } else if (at < pattern_.size() &&
               AsciiCase::Folded(pattern_[at]) == AsciiCase::Folded(name[in])) {
      ++at;
      ++in;
    } else if (starAt != std::string::npos) {
      at = starAt + 1;
      starIn += CharacterLength(name, starIn);
      in = starIn;
    } else {
      return false;
    }
  }
  while (at < pattern_.size() && pattern_[at] == '*') {
    ++at;
  }
  return at == pattern_.size();
}

}  // namespace desk16
