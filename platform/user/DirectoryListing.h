// What a directory list shows of one directory: the files whose names match a pattern, and, as
// DDL_ attributes ask, the subdirectories as "[name]" with the parent as "[..]". Names are kept
// byte for byte, whatever their encoding, so a listed name always opens its file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/types.h"
#include "platform/user/ListBoxItems.h"
#include "platform/user/WildcardPattern.h"

namespace desk16 {

// Where a directory list's specification points: the directory part (empty for the current
// directory) and the pattern after it.
struct DirectorySpecification {
  std::string directory;
  std::string pattern;

  // "dir/sub/*.pas" is "dir/sub" and "*.pas"; a last part without wildcards is taken for a
  // directory when it names one (listed with "*"); "dir/" lists dir with "*".
  static DirectorySpecification Split(const std::string& specification);
};

class DirectoryListing {
 public:
  // Nothing when the directory cannot be read. Subdirectories and hidden names (those starting
  // with '.') match the pattern as files do; the parent is listed whenever directories are,
  // except at the root.
  static std::optional<std::vector<ListBoxItem>> Read(const std::string& directory,
                                                      const WildcardPattern& pattern,
                                                      UINT attributes);
};

}  // namespace desk16
