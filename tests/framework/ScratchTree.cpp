#include "tests/framework/ScratchTree.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace desk16 {

ScratchTree::ScratchTree() {
  char pattern[] = "/tmp/desk16-files-XXXXXX";
  root_ = std::filesystem::canonical(mkdtemp(pattern)).string();
}

ScratchTree::~ScratchTree() {
  std::error_code ignored;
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

}  // namespace desk16
