// A directory tree a test makes under /tmp and removes afterwards.
#pragma once

#include <string>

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

 private:
  std::string root_;
};

}  // namespace desk16
