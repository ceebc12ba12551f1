// What a directory list shows of one directory: the files whose names match a pattern, and, as
// DDL_ attributes ask, the subdirectories as "[name]" with the parent as "[..]". Names are kept
// byte for byte, whatever their encoding, so a listed name always opens its file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/types.h"
#include "platform/user/controls/ListBoxItems.h"
#include "platform/user/controls/WildcardPattern.h"

namespace desk16 {

class DirectoryListReader {
 public:
  // Nothing when the directory cannot be read. Subdirectories and hidden names (those starting
  // with '.') match the pattern as files do; the parent is listed whenever directories are,
  // except at the root.
  static std::optional<std::vector<ListBoxItem>> Read(const std::string& directory,
                                                      const WildcardPattern& pattern,
                                                      UINT attributes);
};

}  // namespace desk16
