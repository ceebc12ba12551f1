#include "platform/kernel/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desk16 {
namespace {

// Opening never blocks on a pipe and never acquires a terminal; what is opened may still be no
// regular file, which the read under the lock reports.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// The file at path, created empty when nothing is there; -1 with errno set on failure.
int OpenOrCreate(const std::string& path, ProfileLock::Origin& origin) {
  for (;;) {
    int descriptor = open(path.c_str(), kOpenFlags);
    if (descriptor >= 0 || errno != ENOENT) {
      origin = ProfileLock::Origin::Existing;
      return descriptor;
    }
    // The mode the umask allows, as for any new file; the replace keeps it.
    descriptor = open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
    if (descriptor >= 0 || errno != EEXIST) {
      origin = ProfileLock::Origin::Created;
      return descriptor;
    }
  }
}

bool Lock(int descriptor, int operation) {
  int result = 0;
  do {
    result = flock(descriptor, operation);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool IsRegular(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Whether path still names the file open at descriptor, rather than one renamed over it.
bool StillNamed(int descriptor, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : descriptor_(other.descriptor_), origin_(other.origin_) {
  other.descriptor_ = -1;
}

ProfileLock::~ProfileLock() {
  if (descriptor_ >= 0) {
    close(descriptor_);  // closing the last descriptor releases the lock
  }
}

std::optional<ProfileLock> ProfileLock::Acquire(const std::string& path, std::string& failure) {
  for (;;) {
    Origin origin = Origin::Existing;
    int descriptor = OpenOrCreate(path, origin);
    if (descriptor < 0) {
      failure = "cannot open " + path + " to lock it: " + std::strerror(errno);
      return std::nullopt;
    }
    if (!Lock(descriptor, LOCK_EX)) {
      failure = "cannot lock " + path + ": " + std::strerror(errno);
      close(descriptor);
      return std::nullopt;
    }
    if (StillNamed(descriptor, path)) {
      return ProfileLock(descriptor, origin);
    }
    close(descriptor);  // another writer replaced the file while we waited
  }
}

std::optional<ProfileLock> ProfileLock::TryExisting(const std::string& path) {
  int descriptor = open(path.c_str(), kOpenFlags);
  if (descriptor < 0) {
    return std::nullopt;
  }
  if (IsRegular(descriptor) && Lock(descriptor, LOCK_EX | LOCK_NB) &&
      StillNamed(descriptor, path)) {
    return ProfileLock(descriptor, Origin::Existing);
  }
  close(descriptor);
  return std::nullopt;
}

}  // namespace desk16
