// One profile file's bytes as read at one moment, with their index.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/ProfileIndex.h"

namespace desk16 {

class ProfileSnapshot {
 public:
  // The index is built in spareIndex's memory.
  explicit ProfileSnapshot(std::string bytes, ProfileIndex spareIndex = {});
  // What a missing or unreadable file reads as.
  static std::shared_ptr<const ProfileSnapshot> Empty();
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

  // Names are matched without their surrounding blanks, as the file's own are.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
  std::vector<std::string_view> KeyNames(std::string_view section) const;
  std::vector<std::string_view> SectionNames() const;

  const std::string& Bytes() const { return bytes_; }
  const ProfileIndex& Index() const { return index_; }

  // Moves the memory of bytes and index out for another snapshot to reuse, leaving this one
  // empty. Only for the sole owner of a snapshot about to be dropped.
  void GiveUpMemory(std::string& bytes, ProfileIndex& index);

 private:
  std::string bytes_;
  ProfileIndex index_;
};

}  // namespace desk16
