// The profile services behind the kernel's profile functions: cached reads, locked writes.
#pragma once

#include <memory>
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

 private:
  std::optional<std::string> WriteTo(const std::string& path, std::string_view fileName,
                                     const ProfileChange& change);
  std::optional<std::string> ReplaceLocked(const std::string& target, const ProfileChange& change);

  ProfileCache cache_;
};

}  // namespace desk16
