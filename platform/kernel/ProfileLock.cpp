#include "platform/kernel/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desk16 {

ProfileLock::ProfileLock(ProfileLock&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

ProfileLock::~ProfileLock() {
  if (descriptor_ >= 0) {
    close(descriptor_);  // closing the last descriptor releases the lock
  }
}

std::optional<ProfileLock> ProfileLock::Acquire(const std::string& profilePath,
                                                std::string& failure) {
  std::string lockPath = profilePath + ".lock";
  int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    failure = "cannot open the lock file " + lockPath + ": " + std::strerror(errno);
    return std::nullopt;
  }
  int result = 0;
  do {
    result = flock(descriptor, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    failure = "cannot lock " + lockPath + ": " + std::strerror(errno);
    close(descriptor);
    return std::nullopt;
  }
  return ProfileLock(descriptor);
}

}  // namespace desk16
