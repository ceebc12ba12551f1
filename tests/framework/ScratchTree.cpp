/*
 * Makes a uniquely named directory tree for one test and removes it again, first undoing any
 * change of permissions or of the thread's file-system user.
 */
#include "tests/framework/ScratchTree.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace desk16 {
namespace {

// The user "nobody", which owns nothing of the tree.
constexpr uid_t kOrdinaryUser = 65534;

}  // namespace

ScratchTree::ScratchTree() {
  char pattern[] = "/tmp/desk16-files-XXXXXX";
  // mkdtemp makes the directory for its owner alone, so the permissions are widened next;
  // otherwise the ordinary user of DenyAccess could not enter it.
  root_ = std::filesystem::canonical(mkdtemp(pattern)).string();
  std::filesystem::permissions(
      root_,
      std::filesystem::perms::others_read | std::filesystem::perms::others_exec |
          std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
      std::filesystem::perm_options::add);
}

ScratchTree::~ScratchTree() {
  // The order matters: the superuser's rights return first, then the denied directories open up,
  // and only then can remove_all descend into them.
  if (fileSystemUserLowered_) {
    setfsuid(0);
  }
  // Errors are collected and dropped, because an exception leaving a destructor would end the test
  // program.
  std::error_code ignored;
  for (const std::string& path : denied_) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
  }
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

void ScratchTree::AddFile(const std::string& relative) const {
  std::filesystem::path path = Path(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path).put('\n');
}

void ScratchTree::AddDirectory(const std::string& relative) const {
  std::filesystem::create_directories(Path(relative));
}

bool ScratchTree::DenyAccess(const std::string& relative) {
  // This comes before the switch of user, after which the thread would no longer count as the
  // directory's owner.
  std::filesystem::permissions(Path(relative), std::filesystem::perms::none);
  denied_.push_back(Path(relative));
  if (geteuid() == 0 && !fileSystemUserLowered_) {
    setfsuid(kOrdinaryUser);
    fileSystemUserLowered_ = true;
  }
  // Opening the directory is the real test, since privileges can override permission bits.
  DIR* probe = opendir(Path(relative).c_str());
  if (probe != nullptr) {
    closedir(probe);
    return false;
  }
  return true;
}

}  // namespace desk16
