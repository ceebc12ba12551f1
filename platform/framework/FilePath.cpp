#include "platform/framework/FilePath.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace desk16 {
namespace {

char Folded(char byte) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
}

}  // namespace

std::string FilePath::Resolve(std::string_view directory, std::string_view text) {
  std::string joined =
      text.starts_with('/') ? std::string(text) : std::string(directory) + "/" + std::string(text);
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

bool FilePath::HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

// Greedy matching with one remembered star: linear in practice, never exponential.
bool FilePath::Matches(std::string_view pattern, std::string_view name) {
  size_t patternAt = 0;
  size_t nameAt = 0;
  size_t starAt = std::string_view::npos;
  size_t nameAfterStar = 0;
  while (nameAt < name.size()) {
    if (patternAt < pattern.size() &&
        (pattern[patternAt] == '?' || Folded(pattern[patternAt]) == Folded(name[nameAt]))) {
      ++patternAt;
      ++nameAt;
    } else if (patternAt < pattern.size() && pattern[patternAt] == '*') {
      starAt = patternAt++;
      nameAfterStar = nameAt;
    } else if (starAt != std::string_view::npos) {
      patternAt = starAt + 1;
      nameAt = ++nameAfterStar;
    } else {
      return false;
    }
  }
  while (patternAt < pattern.size() && pattern[patternAt] == '*') {
    ++patternAt;
  }
  return patternAt == pattern.size();
}

bool FilePath::SortsBefore(std::string_view left, std::string_view right) {
  size_t common = std::min(left.size(), right.size());
  int folded = strncasecmp(left.data(), right.data(), common);
  if (folded != 0) {
    return folded < 0;
  }
  if (left.size() != right.size()) {
    return left.size() < right.size();
  }
  return left < right;
}

}  // namespace desk16
