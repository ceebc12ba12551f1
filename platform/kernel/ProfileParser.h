// Reads a profile file's bytes into a ProfileIndex, touching no disk.
#pragma once

#include <string_view>

#include "platform/kernel/ProfileIndex.h"

namespace desk16 {

// The format as people edit it by hand: "[section]" lines open sections, "key=value" lines
// inside them are keys, lines whose first non-blank byte is ';' are comments, and anything else
// (blank lines, text before the first section, lines without '=') is kept but means nothing.
// Lines end in LF or CRLF; the last may have no ending. A leading UTF-8 byte order mark is
// skipped. Any byte, NUL included, is part of its line, and a line of any length stays one
// line: the scan is a single pass over the bytes.
class ProfileParser {
 public:
  // text must be smaller than 4 GiB, as the index holds 32-bit offsets. The index is built in
  // the memory of spare, whatever spare held before.
  static ProfileIndex Parse(std::string_view text, ProfileIndex spare = {});

 private:
  // equals is the position of the line's first '=', or ProfileLineScanner::kNone.
  // Kept out of the scan loop, whose few registers it would otherwise crowd.
  [[gnu::noinline]] static void ParseLine(std::string_view text, const ProfileLine& line,
                                          size_t equals, ProfileIndex& index);
  static void AddSection(std::string_view text, const ProfileLine& line, size_t open,
                         ProfileIndex& index);
  static void CloseSection(ProfileIndex& index, uint32_t end);
  static void AddKey(std::string_view text, const ProfileLine& line, size_t first, size_t equals,
                     ProfileIndex& index);
};

}  // namespace desk16
