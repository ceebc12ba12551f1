// Carries a list of changes to one profile file to the disk: lock, read, change, one replace.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/ProfileChange.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/ProfileIndex.h"

namespace desk16 {

// The writer keeps the memory of its last write (the file's bytes, their index and the edited
// copy), as the cache does for reads: a large profile written again and again would otherwise
// fault fresh pages in for each buffer on every write.
class ProfileWriter {
 public:
  // Applies changes, in order, to the file path names (fileName as the program gave it) under
  // the file's lock, and replaces the file once when they alter it. Answers why it failed, or
  // nothing; on failure the file is as it was.
  std::optional<std::string> Write(const std::string& path, std::string_view fileName,
                                   std::span<const ProfileChange> changes);

  // Where files live in memory and a second store keeps them (a browser's storage), the hook
  // saves the replaced file there after each replace, before the write answers. It answers why
  // it could not, or nothing; the file itself is replaced either way, with a warning.
  using ReplaceHook = std::function<std::optional<std::string>(const std::string& path)>;
  void SetAfterReplace(ReplaceHook hook) { afterReplace_ = std::move(hook); }

 private:
  std::optional<std::string> WriteLocked(const std::string& target,
                                         std::span<const ProfileChange> changes);
  void KeepMemory(std::string bytes);
  void SaveReplaced(const std::string& target);

  std::string spareBytes_;
  std::string edited_;
  ProfileIndex index_;
  ReplaceHook afterReplace_;
};

}  // namespace desk16
