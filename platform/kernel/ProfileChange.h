// One write to a profile: set a key, delete a key, or delete a section. It holds its own copy of
// the names and the value, so that a group can keep it until the group ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desk16 {

class ProfileChange {
 public:
  static ProfileChange SetValue(std::string_view section, std::string_view key,
                                std::string_view value);
  static ProfileChange DeleteKey(std::string_view section, std::string_view key);
  static ProfileChange DeleteSection(std::string_view section);

  // Why the change would alter the file's structure (a line break that would start a new line,
  // an '=' that would move the split between key and value, ...), or nothing when it is safe.
  const std::optional<std::string>& Problem() const { return problem_; }

  // Names as they are matched and written: without surrounding blanks.
  std::string_view Section() const { return section_; }
  std::string_view Key() const { return key_ ? std::string_view(*key_) : std::string_view(); }
  bool DeletesSection() const { return !key_.has_value(); }
  bool DeletesKey() const { return key_.has_value() && !value_.has_value(); }
  std::string_view Value() const { return value_ ? std::string_view(*value_) : std::string_view(); }

  // The value as it goes on the line: wrapped in double quotes when reading would otherwise lose
  // something (blanks at either end, or a pair of quotes around it).
  std::string EncodedValue() const;

 private:
  ProfileChange(std::string_view section, std::optional<std::string_view> key,
                std::optional<std::string_view> value);

  // Checks the names as given: trimming must not hide a byte that would break the line.
  static std::optional<std::string> FindProblem(std::string_view givenSection,
                                                std::optional<std::string_view> givenKey,
                                                std::optional<std::string_view> value);

  std::string section_;
  std::optional<std::string> key_;
  std::optional<std::string> value_;
  std::optional<std::string> problem_;
};

}  // namespace desk16
