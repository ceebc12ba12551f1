// One directory as the File Open dialog lists it: the names of its files that match a pattern
// and the names of its subdirectories, each sorted without regard to case and kept as they are
// on disk. Names starting with '.' are left out unless the pattern starts with '.' too.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desk16 {

class DirectoryListing {
 public:
  // Reads directory (absolute); nothing when it cannot be read, with the reason in problem.
  static std::optional<DirectoryListing> Read(const std::string& directory,
                                              const std::string& pattern, std::string& problem);

  const std::vector<std::string>& Files() const { return files_; }
  const std::vector<std::string>& Directories() const { return directories_; }

 private:
  std::vector<std::string> files_;
  std::vector<std::string> directories_;
};

}  // namespace desk16
