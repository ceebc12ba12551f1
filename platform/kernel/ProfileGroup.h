// The writes held back by an open group of profile writes, file by file, until its end.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/ProfileChange.h"
#include "platform/kernel/ProfileSnapshot.h"

namespace desk16 {

// Groups nest: one opened inside another joins it, and only the end of the outermost hands its
// writes over to be written.
class ProfileGroup {
 public:
  // The changes to one file, in the order they were made.
  struct File {
    std::string path;
    std::string fileName;  // as the program named it, for the system directory and diagnostics
    std::vector<ProfileChange> changes;
    // What a read inside the group sees: base with the changes applied, made when first asked.
    std::shared_ptr<const ProfileSnapshot> base;
    std::shared_ptr<const ProfileSnapshot> view;
  };

  void Open() { ++depth_; }
  bool IsOpen() const { return depth_ > 0; }
  // Ends one level; answers the files to write when it was the outermost, else nothing.
  std::vector<File> Close();

  void Add(const std::string& path, std::string_view fileName, ProfileChange change);

  // The profile at path as a read inside the group sees it: base, the file as it is on disk,
  // with the group's own changes applied. base itself when the group has none for it.
  std::shared_ptr<const ProfileSnapshot> View(const std::string& path,
                                              std::shared_ptr<const ProfileSnapshot> base);

 private:
  File* Find(const std::string& path);

  int depth_ = 0;
  std::vector<File> files_;
};

}  // namespace desk16
