// The advisory lock that serialises read-modify-write cycles on one profile file.
#pragma once

#include <optional>
#include <string>

namespace desk16 {

// The lock is held on "<profile>.lock" beside the profile, never on the profile itself: each
// write replaces the profile by a rename, and a lock on the replaced file would guard nothing.
// The lock file is created owner-only and left in place, since removing it would race with a
// process about to lock it.
class ProfileLock {
 public:
  ProfileLock(ProfileLock&& other) noexcept;
  ProfileLock& operator=(ProfileLock&&) = delete;
  ~ProfileLock();

  // Waits for the lock on profilePath's lock file. On failure answers nothing and sets failure.
  static std::optional<ProfileLock> Acquire(const std::string& profilePath, std::string& failure);

 private:
  explicit ProfileLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace desk16
