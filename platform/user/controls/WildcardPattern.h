// A file name pattern of the directory lists: '*' stands for any run of characters, '?' for
// exactly one, and the rest match without regard to ASCII case, as a user of this platform
// expects "*.pas" to find "DEMO.PAS". A character is a UTF-8 sequence, or one byte that is not.
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

class WildcardPattern {
 public:
  explicit WildcardPattern(std::string_view pattern) : pattern_(pattern) {}

  bool Matches(std::string_view name) const;
  static bool HasWildcard(std::string_view text);

 private:
  std::string pattern_;
};

}  // namespace desk16
