// The profile services behind the kernel's profile functions: cached reads, locked writes, and
// groups of writes that reach each file as one replace.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/ProfileCache.h"
#include "platform/kernel/ProfileChange.h"
#include "platform/kernel/ProfileDebris.h"
#include "platform/kernel/ProfileGroup.h"
#include "platform/kernel/ProfileSnapshot.h"
#include "platform/kernel/ProfileWriteMarks.h"
#include "platform/kernel/ProfileWriter.h"

namespace desk16 {

class ProfileStore {
 public:
  // The store of the running platform, so that every caller shares its cache.
  static ProfileStore& Current();

  // The profile fileName denotes, as it is now; empty when it is missing or unreadable. Inside
  // a group it holds the group's own writes.
  std::shared_ptr<const ProfileSnapshot> Read(std::string_view fileName);

  // Outside a group: applies change to the profile under its lock, and answers whether the file
  // now holds the change; a refused or failed write prints why and leaves the file as it was.
  // Inside a group: answers whether the change could join the group, which writes it at its
  // end.
  bool Write(const ProfileChange& change, std::string_view fileName);

  // Opens a group of writes, or joins the one open. What is written until the matching
  // EndGroup reaches each file as one replace, under its lock: the old contents or the new,
  // never a mix.
  void BeginGroup() { group_.Open(); }
  // Ends one level of the group. The outermost end writes, and answers whether every file of
  // the group now holds its writes; a file that could not be written prints why and is as it
  // was. An inner end answers true.
  bool EndGroup();

  ProfileCache& Cache() { return cache_; }

  // Where files live in memory and a second store keeps them (a browser's storage), the hook
  // saves each replaced file there before the write answers (ProfileWriter::ReplaceHook).
  void SetAfterReplace(ProfileWriter::ReplaceHook hook) {
    writer_.SetAfterReplace(std::move(hook));
  }

 private:
  // Answers whether the file now holds changes, printing why not.
  bool WriteNow(std::span<const ProfileChange> changes, const std::string& path,
                std::string_view fileName);

  ProfileCache cache_;
  ProfileDebris debris_;
  ProfileGroup group_;
  ProfileWriter writer_;
  ProfileWriteMarks marks_;
};

}  // namespace desk16
