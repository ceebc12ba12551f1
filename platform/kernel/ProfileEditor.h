// Applies one change to a profile file's bytes and leaves every other byte as it was.
#pragma once

#include <optional>
#include <span>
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

  // The same, built in result's memory (whatever it held before), so that a writer that edits
  // large files again and again reuses one buffer. Answers whether the file changes; result is
  // meaningful only when it does. result must not hold the bytes being edited.
  bool ApplyInto(const ProfileChange& change, std::string& result) const;

  // Applies changes in order to bytes, each to what the one before it left, building in the
  // memory of index and scratch. Answers whether bytes changed.
  static bool ApplyInOrder(std::string& bytes, std::span<const ProfileChange> changes,
                           ProfileIndex& index, std::string& scratch);

 private:
  // [start, end) of the bytes, in the order of the file.
  struct Range {
    size_t start;
    size_t end;
  };

  bool DeleteSection(std::string_view name, std::string& result) const;
  bool DeleteKey(std::string_view section, std::string_view name, std::string& result) const;
  bool SetValue(const ProfileChange& change, std::string& result) const;
  void InsertKey(const ProfileSection& section, std::string_view newLine,
                 std::string& result) const;
  void AppendSection(const ProfileChange& change, std::string_view newLine,
                     std::string& result) const;
  // What must precede a line added after line so that it starts a line of its own.
  std::string_view Completion(const ProfileLine& line) const;
  void Splice(size_t start, size_t end, std::string_view replacement, std::string& result) const;
  bool Remove(const std::vector<Range>& ranges, std::string& result) const;
  std::string_view Newline() const;

  std::string_view text_;
  const ProfileIndex& index_;
};

}  // namespace desk16
