#include "platform/kernel/ProfileDebris.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/ProfileLock.h"

namespace desk16 {

void ProfileDebris::SweepOnce(const std::string& path) {
  if (swept_.size() >= kMaxRemembered) {
    swept_.clear();
  }
  if (!swept_.insert(path).second) {
    return;
  }
  // The temporary file lies beside the target of a link, where writers put it.
  std::string failure;
  std::optional<std::string> target = ProfileFile::ResolveLinks(path, failure);
  if (!target) {
    return;
  }
  std::string temporary = ProfileFile::TemporaryPath(*target);
  struct stat status {};
  if (lstat(temporary.c_str(), &status) != 0) {
    return;  // the usual case: nothing was left
  }
  if (std::optional<ProfileLock> lock = ProfileLock::TryExisting(*target)) {
    unlink(temporary.c_str());
  }
}

}  // namespace desk16
