// The advisory lock that serialises read-modify-write cycles on one profile file.
#pragma once

#include <optional>
#include <string>

namespace desk16 {

// The lock is held on the profile itself, and leaves no file of its own beside it. Each write
// replaces the profile by a rename, so a lock taken on a file that has since been replaced
// guards nothing: Acquire checks, once it holds the lock, that the name still leads to the file
// it locked, and otherwise starts again on the new one. A missing profile is created empty to
// be locked; readers take it for the missing file it stands for.
class ProfileLock {
 public:
  enum class Origin { Existing, Created };

  ProfileLock(ProfileLock&& other) noexcept;
  ProfileLock& operator=(ProfileLock&&) = delete;
  ~ProfileLock();

  // Waits for the lock on the file at path (not a link). On failure answers nothing and sets
  // failure.
  static std::optional<ProfileLock> Acquire(const std::string& path, std::string& failure);

  // The lock on the regular file at path (not a link) if it can be had at once; nothing when
  // the file is missing, is no regular file, or is locked. Never creates a file, never waits.
  static std::optional<ProfileLock> TryExisting(const std::string& path);

  // Whether Acquire created the file, which a write that then fails must remove again.
  Origin FileOrigin() const { return origin_; }

 private:
  ProfileLock(int descriptor, Origin origin) : descriptor_(descriptor), origin_(origin) {}

  int descriptor_;
  Origin origin_;
};

}  // namespace desk16
