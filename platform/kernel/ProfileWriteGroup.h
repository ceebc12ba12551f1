// Groups the profile writes made while it lives, so that each file gets them as one replace.
#pragma once

#include <optional>

namespace desk16 {

// Opens a group on the running platform's profile store (or joins the one open) and ends it on
// End, or when it goes out of scope without one. Only the outermost group writes.
class ProfileWriteGroup {
 public:
  ProfileWriteGroup();
  ~ProfileWriteGroup();
  ProfileWriteGroup(const ProfileWriteGroup&) = delete;
  ProfileWriteGroup& operator=(const ProfileWriteGroup&) = delete;

  // Ends the group; answers whether what was written in it reached the disk (true for an inner
  // group, whose writes wait for the outermost). Called again, it answers the same.
  bool End();

 private:
  std::optional<bool> outcome_;
};

}  // namespace desk16
