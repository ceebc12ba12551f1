/*
 * Reads one directory in a single pass and sorts what it found. Each entry is classed as file,
 * directory or other; names are collected in two lists, which are sorted only after the whole
 * stream has been read. A failure to open or to read on gives no listing at all, never a partial
 * one, and only then is problem written.
 */
#include "platform/framework/DirectoryListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/framework/FilePath.h"
#include "platform/user/controls/WildcardPattern.h"

namespace desk16 {
namespace {

enum class EntryKind { File, Directory, Other };

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

// The kind the directory entry gives, asking the file itself only when the entry does not say
// (a link is listed as what it leads to).
EntryKind KindOf(const std::string& directory, const dirent& entry) {
  if (entry.d_type == DT_REG) {
    return EntryKind::File;
  }
  if (entry.d_type == DT_DIR) {
    return EntryKind::Directory;
  }
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
    return EntryKind::Other;
  }
  // stat follows links, so a link to a directory counts as a directory; a dangling one fails here
  // and is left out of the listing.
  struct stat status;
  std::string path = directory;
  if (!path.ends_with('/')) {
    path += '/';
  }
  path += entry.d_name;
  if (stat(path.c_str(), &status) != 0) {
    return EntryKind::Other;
  }
  if (S_ISDIR(status.st_mode)) {
    return EntryKind::Directory;
  }
  return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

// Each name is folded once, not again in every comparison the sort makes; the sort moves small
// records, and the names then move (not copy) into their places.
void SortNames(std::vector<std::string>& names) {
  struct Keyed {
    std::string_view key;
    std::string* name;
  };
  // The records view these strings, so the reserve must cover every name: a reallocation would
  // leave the earlier views dangling.
  std::vector<std::string> keys;
  keys.reserve(names.size());
  std::vector<Keyed> order;
  order.reserve(names.size());
  for (std::string& name : names) {
    order.push_back(Keyed{keys.emplace_back(FilePath::SortKey(name)), &name});
  }
  std::sort(order.begin(), order.end(), [](const Keyed& left, const Keyed& right) {
    int byKey = left.key.compare(right.key);
    // Names with equal keys fall back to their exact bytes, so the order does not depend on how
    // the directory returned them.
    return byKey != 0 ? byKey < 0 : *left.name < *right.name;
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Keyed& entry : order) {
    sorted.push_back(std::move(*entry.name));
  }
  names = std::move(sorted);
}

}  // namespace

std::optional<DirectoryListing> DirectoryListing::Read(const std::string& directory,
                                                       const std::string& pattern,
                                                       std::string& problem) {
  std::unique_ptr<DIR, DirectoryCloser> stream(opendir(directory.c_str()));
  if (stream == nullptr) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  bool showHidden = pattern.starts_with('.');
  WildcardPattern matcher(pattern);
  DirectoryListing listing;
  for (;;) {
    // readdir answers null both at the end and on failure; only errno tells them apart, and the
    // calls below may have changed it.
    errno = 0;
    const dirent* entry = readdir(stream.get());
    if (entry == nullptr) {
      break;
    }
    // This views the entry's own buffer, which the next readdir may overwrite; the lists store
    // copies.
    std::string_view name = entry->d_name;
    if (name == "." || name == ".." || (name.starts_with('.') && !showHidden)) {
      continue;
    }
    EntryKind kind = KindOf(directory, *entry);
    // The pattern does not filter directories: with "*.txt", "docs" is still listed.
    if (kind == EntryKind::Directory) {
      listing.directories_.emplace_back(name);
    } else if (kind == EntryKind::File && matcher.Matches(name)) {
      listing.files_.emplace_back(name);
    }
  }
  if (errno != 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  SortNames(listing.files_);
  SortNames(listing.directories_);
  return listing;
}

}  // namespace desk16
