// Where the sections and keys of one profile file's bytes are, as offsets into those bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace desk16 {

enum class LineEnding { Lf, CrLf };

// One line: [start, contentEnd) is its text without the line ending, next is where the line
// after it starts (the end of the bytes for the last line). The ending is LF or CRLF; the last
// line may have none, or a lone CR (a CRLF file cut short), which is not part of its text.
struct ProfileLine {
  uint32_t start = 0;
  uint32_t contentEnd = 0;
  uint32_t next = 0;
};

struct ProfileKey {
  ProfileLine line;
  uint32_t nameStart = 0;
  uint32_t nameLength = 0;
  // Where the value's text starts on the line, quotes included (blanks after '=' skipped).
  uint32_t rawValueStart = 0;
  uint32_t valueStart = 0;
  uint32_t valueLength = 0;
};

struct ProfileSection {
  ProfileLine header;
  uint32_t nameStart = 0;
  uint32_t nameLength = 0;
  uint32_t firstKey = 0;
  uint32_t keyCount = 0;
  // Where the next section's header starts, or the end of the bytes.
  uint32_t end = 0;
};

class ProfileIndex {
 public:
  // The first section or key whose name matches; null when there is none.
  const ProfileSection* FindSection(std::string_view text, std::string_view name) const;
  const ProfileKey* FindKey(std::string_view text, const ProfileSection& section,
                            std::string_view name) const;

  std::span<const ProfileSection> Sections() const { return sections_; }
  std::span<const ProfileKey> Keys(const ProfileSection& section) const;
  LineEnding Ending() const { return ending_; }
  // The file's final line, which may lack its ending; nothing for a file without lines.
  const std::optional<ProfileLine>& LastLine() const { return lastLine_; }

  static std::string_view Name(std::string_view text, const ProfileSection& section);
  static std::string_view Name(std::string_view text, const ProfileKey& key);
  static std::string_view Value(std::string_view text, const ProfileKey& key);

 private:
  friend class ProfileParser;

  std::vector<ProfileSection> sections_;
  std::vector<ProfileKey> keys_;
  LineEnding ending_ = LineEnding::Lf;
  std::optional<ProfileLine> lastLine_;
};

}  // namespace desk16
