// Where a directory list's path pattern points: the directory part (empty for the current
// directory) and the pattern after it.
#pragma once

#include <string>

namespace desk16 {

struct PathPattern {
  std::string directory;
  std::string pattern;

  // "dir/sub/*.pas" is "dir/sub" and "*.pas"; a last part without wildcards is taken for a
  // directory when it names one (listed with "*"); "dir/" lists dir with "*".
  static PathPattern Split(const std::string& pathPattern);
};

}  // namespace desk16
