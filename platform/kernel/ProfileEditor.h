// Applies one change to a profile file's bytes and leaves every other byte as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/ProfileChange.h"
#include "platform/kernel/ProfileIndex.h"

namespace desk16 {

// Only the changed line moves: comments, blank lines, unknown lines, other sections, the file's
// line endings and a byte order mark stay byte for byte. The first matching section and key are
// the ones changed; a delete removes every copy that a read could see after it. A new key goes
// after the last key of its section; a new section goes at the end of the file, after a blank line.
// New lines use the file's line ending (LF for a new file).
class ProfileEditor {
 public:
  ProfileEditor(std::string_view text, const ProfileIndex& index) : text_(text), index_(index) {}

  // The new bytes, or nothing when the change leaves the file as it is. The change must have no
  // Problem().
  std::optional<std::string> Apply(const ProfileChange& change) const;

 private:
  // [start, end) of the bytes, in the order of the file.
  struct Range {
    size_t start;
    size_t end;
  };

  std::optional<std::string> DeleteSection(std::string_view name) const;
  std::optional<std::string> DeleteKey(std::string_view section, std::string_view name) const;
  std::optional<std::string> SetValue(const ProfileChange& change) const;
  std::string InsertKey(const ProfileSection& section, std::string_view newLine) const;
  std::string AppendSection(const ProfileChange& change, std::string_view newLine) const;
  // What must precede a line added after line so that it starts a line of its own.
  std::string_view Completion(const ProfileLine& line) const;
  std::string Splice(size_t start, size_t end, std::string_view replacement) const;
  std::optional<std::string> Remove(const std::vector<Range>& ranges) const;
  std::string_view Newline() const;

  std::string_view text_;
  const ProfileIndex& index_;
};

}  // namespace desk16
