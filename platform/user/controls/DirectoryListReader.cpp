/*
 * Turns one directory into list box items in a single pass, in the order readdir gives the names.
 * Read puts the parent entry first, then sends each name through the pattern, KindOf and Wanted,
 * and copies those that pass. A directory that fails to open or to read through gives no list at
 * all, never a partial one.
 */
#include "platform/user/controls/DirectoryListReader.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/api/controls.h"

namespace desk16 {
namespace {

enum class NameKind { File, Directory, Other };

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

NameKind KindOf(DIR* directory, const dirent& entry) {
  // The type the directory gives saves a stat per name; links and unknown types need one.
  if (entry.d_type == DT_DIR) {
    return NameKind::Directory;
  }
  if (entry.d_type == DT_REG) {
    return NameKind::File;
  }
  struct stat status;
  // Flags of 0 follow links, so a link to a directory lists as a directory, and a broken link
  // becomes Other and is left out. The name is resolved against the open directory, so no path has
  // to be joined.
  if (fstatat(dirfd(directory), entry.d_name, &status, 0) != 0) {
    return NameKind::Other;
  }
  if (S_ISDIR(status.st_mode)) {
    return NameKind::Directory;
  }
  return S_ISREG(status.st_mode) ? NameKind::File : NameKind::Other;
}

// Asks whether this process may write the file instead of reading mode bits; any failure of the
// check counts as read-only.
bool IsReadOnly(DIR* directory, const char* name) {
  return faccessat(dirfd(directory), name, W_OK, 0) != 0;
}

// Whether a file or directory of this kind belongs in the list. DDL_EXCLUSIVE keeps only the
// kinds the attributes name; otherwise plain files are always in.
bool Wanted(DIR* directory, const dirent& entry, NameKind kind, UINT attributes) {
  bool hidden = entry.d_name[0] == '.';
  // This comes before the kind is looked at, so hidden directories need DDL_HIDDEN as well as
  // DDL_DIRECTORY.
  if (hidden && (attributes & DDL_HIDDEN) == 0) {
    return false;
  }
  if (kind == NameKind::Directory) {
    return (attributes & DDL_DIRECTORY) != 0;
  }
  if ((attributes & DDL_EXCLUSIVE) == 0) {
    return true;
  }
  if ((attributes & DDL_READONLY) != 0 && IsReadOnly(directory, entry.d_name)) {
    return true;
  }
  // With DDL_EXCLUSIVE and DDL_HIDDEN, ".profile" is in and "notes.txt" is out; adding DDL_ARCHIVE
  // lets both in.
  return (attributes & (DDL_ARCHIVE | (hidden ? DDL_HIDDEN : 0))) != 0;
}

std::string Bracketed(std::string_view name) {
  std::string text;
  text.reserve(name.size() + 2);
  text.append(1, '[').append(name).append(1, ']');
  return text;
}

// Compares device and inode, so other spellings of the root such as "/." are recognised too. If
// either stat fails the answer is false, and the parent entry is listed.
bool IsRoot(const std::string& directory) {
  struct stat self;
  struct stat root;
  return stat(directory.c_str(), &self) == 0 && stat("/", &root) == 0 &&
         self.st_dev == root.st_dev && self.st_ino == root.st_ino;
}

}  // namespace

std::optional<std::vector<ListBoxItem>> DirectoryListReader::Read(const std::string& directory,
                                                                  const WildcardPattern& pattern,
                                                                  UINT attributes) {
  std::string path = directory.empty() ? "." : directory;
  std::unique_ptr<DIR, DirectoryCloser> open(opendir(path.c_str()));
  if (open == nullptr) {
    return std::nullopt;
  }
  std::vector<ListBoxItem> items;
  if ((attributes & DDL_DIRECTORY) != 0 && !IsRoot(path)) {
    items.push_back(ListBoxItem{"[..]", EntryKind::Directory});
  }
  // The reset belongs inside the loop: the file checks made for the previous entry can leave errno
  // set, which would make a normal end look like a failure.
  for (;;) {
    // readdir answers null both at the end and on a failure; errno tells them apart.
    errno = 0;
    const dirent* entry = readdir(open.get());
    if (entry == nullptr) {
      if (errno != 0) {
        return std::nullopt;
      }
      break;
    }
    std::string_view name = entry->d_name;
    // The parent was added above without regard to the pattern, so ".." is dropped here to avoid
    // listing it twice.
    if (name == "." || name == ".." || !pattern.Matches(name)) {
      continue;
    }
    NameKind kind = KindOf(open.get(), *entry);
    if (kind == NameKind::Other || !Wanted(open.get(), *entry, kind, attributes)) {
      continue;
    }
    if (kind == NameKind::Directory) {
      items.push_back(ListBoxItem{Bracketed(name), EntryKind::Directory});
    } else {
      items.push_back(ListBoxItem{std::string(name), EntryKind::File});
    }
  }
  return items;
}

}  // namespace desk16
