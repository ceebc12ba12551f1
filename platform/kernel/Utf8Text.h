// Byte-counted UTF-8 helpers: where text may be cut without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace desk16 {

class Utf8Text {
 public:
  // The length of the longest prefix of text no longer than limit bytes that does not end inside
  // a valid multi-byte sequence. Bytes that are not valid UTF-8 count as one character each, so
  // a cut may fall anywhere among them.
  static size_t CutLength(std::string_view text, size_t limit);

  // The length of the valid UTF-8 sequence starting at position, or 0 when none starts there.
  static size_t SequenceLength(std::string_view text, size_t position);
};

}  // namespace desk16
