// A directory tree a test makes under /tmp and removes afterwards.
#pragma once

#include <string>
#include <vector>

namespace desk16 {

class ScratchTree {
 public:
  ScratchTree();
  ~ScratchTree();
  ScratchTree(const ScratchTree&) = delete;
  ScratchTree& operator=(const ScratchTree&) = delete;

  // The tree's root, absolute and without symbolic links.
  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }
  // Makes an empty file (its directories too).
  void AddFile(const std::string& relative) const;
  void AddDirectory(const std::string& relative) const;
  // Takes every permission off a directory of the tree. The superuser reads it all the same, so
  // for one this thread's file-system user becomes an ordinary one until the tree goes (the
  // tree is readable to all, so the rest of it stays readable). Answers whether the directory
  // can no longer be read.
  bool DenyAccess(const std::string& relative);

 private:
  std::string root_;
  std::vector<std::string> denied_;
  bool fileSystemUserLowered_ = false;
};

}  // namespace desk16
