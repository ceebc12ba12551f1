// One profile file's bytes as read at one moment, with their index.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/ProfileIndex.h"

namespace desk16 {

class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(std::string bytes);
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

  // Names are matched without their surrounding blanks, as the file's own are.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
  std::vector<std::string_view> KeyNames(std::string_view section) const;
  std::vector<std::string_view> SectionNames() const;

  const std::string& Bytes() const { return bytes_; }
  const ProfileIndex& Index() const { return index_; }

 private:
  std::string bytes_;
  ProfileIndex index_;
};

}  // namespace desk16
