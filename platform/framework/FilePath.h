// Path text as the File Open dialog reads it, in this file system's terms: '/' separates the
// parts, names sort without regard to ASCII case (as the platform's users expect), and a path is
// kept in the case it was given. Patterns are the directory lists' WildcardPattern.
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

class FilePath {
 public:
  // text made absolute against directory (itself absolute), with "." and ".." resolved and
  // repeated slashes dropped; ".." at the root stays at the root. A trailing '/' is dropped.
  static std::string Resolve(std::string_view directory, std::string_view text);
  // Everything before the last '/' (with the '/': "/a/b" gives "/a/"); "" when there is none.
  static std::string_view DirectoryPart(std::string_view path);
  // Everything after the last '/'.
  static std::string_view LastPart(std::string_view path);
  // What follows the last '.' of the last part, the '.' included (".pas"); a leading '.' does
  // not count (".profile" has none), nor does a name ending in '.'.
  static std::string_view Extension(std::string_view path);
  // name with its ASCII letters folded to lower case: names sort by their keys, ties broken by
  // the bytes themselves, so that the order does not depend on case.
  static std::string SortKey(std::string_view name);
};

}  // namespace desk16
