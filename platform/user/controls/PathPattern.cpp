#include "platform/user/controls/PathPattern.h"

#include <sys/stat.h>

#include "platform/user/controls/WildcardPattern.h"

namespace desk16 {

PathPattern PathPattern::Split(const std::string& pathPattern) {
  size_t slash = pathPattern.rfind('/');
  PathPattern split;
  if (slash == std::string::npos) {
    split.pattern = pathPattern;
  } else {
    split.directory = slash == 0 ? "/" : pathPattern.substr(0, slash);
    split.pattern = pathPattern.substr(slash + 1);
  }
  // A plain name that proves to be a directory is listed whole; otherwise it stays the pattern.
  if (!split.pattern.empty() && !WildcardPattern::HasWildcard(split.pattern)) {
    struct stat status;
    if (stat(pathPattern.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      split.directory = pathPattern;
      split.pattern.clear();
    }
  }
  if (split.pattern.empty()) {
    split.pattern.assign(1, '*');
  }
  return split;
}

}  // namespace desk16
