// The profile services behind the kernel's profile functions: cached reads, locked writes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/ProfileCache.h"
#include "platform/kernel/ProfileChange.h"
#include "platform/kernel/ProfileSnapshot.h"

namespace desk16 {

class ProfileStore {
 public:
  // The store of the running platform, so that every caller shares its cache.
  static ProfileStore& Current();

  // The profile fileName denotes, as it is now; empty when it is missing or unreadable.
  std::shared_ptr<const ProfileSnapshot> Read(std::string_view fileName);

  // Applies change to the profile under its lock. Answers whether the file now holds the
  // change; a refused or failed write prints why and leaves the file as it was.
  bool Write(const ProfileChange& change, std::string_view fileName);

  ProfileCache& Cache() { return cache_; }

  // Where files live in memory and a second store keeps them (a browser's storage), the hook
  // saves the replaced file's directory there after each replace, before the write answers. It
  // answers why it could not, or nothing; the file itself is replaced either way.
  using ReplaceHook = std::function<std::optional<std::string>(const std::string& path)>;
  void SetAfterReplace(ReplaceHook hook) { afterReplace_ = std::move(hook); }

 private:
  std::optional<std::string> WriteTo(const std::string& path, std::string_view fileName,
                                     const ProfileChange& change);
  std::optional<std::string> ReplaceLocked(const std::string& target, const ProfileChange& change);

  ProfileCache cache_;
  ReplaceHook afterReplace_;
};

}  // namespace desk16
