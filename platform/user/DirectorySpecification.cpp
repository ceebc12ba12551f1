/*
 * Splits a specification at its last slash, then asks the file system whether a last part without
 * wildcards is itself a directory.
 */
#include "platform/user/DirectorySpecification.h"

#include <sys/stat.h>

#include "platform/user/WildcardPattern.h"

namespace desk16 {

DirectorySpecification DirectorySpecification::Split(const std::string& specification) {
  size_t slash = specification.rfind('/');
  DirectorySpecification split;
  if (slash == std::string::npos) {
    split.pattern = specification;
  } else {
    split.directory = slash == 0 ? "/" : specification.substr(0, slash);
    split.pattern = specification.substr(slash + 1);
  }
  if (!split.pattern.empty() && !WildcardPattern::HasWildcard(split.pattern)) {
    struct stat status;
    if (stat(specification.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      split.directory = specification;
      split.pattern.clear();
    }
  }
  if (split.pattern.empty()) {
    split.pattern.assign(1, '*');
  }
  return split;
}

}  // namespace desk16
