/*
 * Works on the text of '/'-separated paths without looking at the disk, so ".." simply drops the
 * part before it, even if that part is a symbolic link. The splitting functions return views into
 * the caller's text, which must outlive them. Resolve and SortKey build strings of their own.
 */
#include "platform/framework/FilePath.h"

#include <algorithm>
#include <vector>

#include "platform/user/controls/AsciiCase.h"

namespace desk16 {
std::string FilePath::Resolve(std::string_view directory, std::string_view text) {
  std::string joined =
      text.starts_with('/') ? std::string(text) : std::string(directory) + "/" + std::string(text);
  // These are views into joined, so joined must stay unchanged until the result is built. "/a/b"
  // with "../c" joins to "/a/b/../c"; ".." removes b, and the result is "/a/c".
  std::vector<std::string_view> parts;
  std::string_view rest = joined;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") {
      continue;
    }
    if (part == "..") {
      if (!parts.empty()) {
        parts.pop_back();
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string resolved;
  for (std::string_view part : parts) {
    resolved += '/';
    resolved += part;
  }
  // With no part left, as for "/..", the loop wrote nothing and the root has to be named here.
  return resolved.empty() ? "/" : resolved;
}

std::string_view FilePath::DirectoryPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view FilePath::LastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FilePath::Extension(std::string_view path) {
  std::string_view last = LastPart(path);
  size_t dot = last.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == last.size()) {
    return std::string_view();
  }
  return last.substr(dot);
}

std::string FilePath::SortKey(std::string_view name) {
  std::string key(name.size(), '\0');
  std::transform(name.begin(), name.end(), key.begin(),
                 [](char byte) { return static_cast<char>(AsciiCase::Folded(byte)); });
  return key;
}

}  // namespace desk16
