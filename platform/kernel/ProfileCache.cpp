/*
 * Answers profile requests from memory when a fresh look at the file still matches the stored
 * identity, and otherwise goes through Load. Load drops the old entry first, reads into the spare
 * memory, and stores the new snapshot. Entries leave the map through Erase, which may save their
 * memory as the next spare. Callers share ownership, so a snapshot they hold outlives its entry.
 */
#include "platform/kernel/ProfileCache.h"

#include <algorithm>

#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/ProfileFile.h"

namespace desk16 {
namespace {

// Enough to remember every failing file a session names without growing without bound.
constexpr size_t kMaxReportedFailures = 64;

}  // namespace

std::shared_ptr<const ProfileSnapshot> ProfileCache::Get(const std::string& path) {
  auto found = entries_.find(path);
  // An entry that had not settled is never reused, so its file is read again on each call.
  if (found != entries_.end() && found->second.settled) {
    std::optional<FileIdentity> now = ProfileFile::Examine(path);
    if (now && *now == found->second.identity) {
      found->second.lastUse = ++uses_;
      return found->second.snapshot;
    }
  }
  return Load(path);
}

void ProfileCache::Forget(const std::string& path) {
  // A path without an entry gives end(), which Erase ignores.
  Erase(entries_.find(path));
}

void ProfileCache::Clear() {
  while (!entries_.empty()) {
    Erase(entries_.begin());
  }
}

std::shared_ptr<const ProfileSnapshot> ProfileCache::Load(const std::string& path) {
  ++fileReads_;
  // The old snapshot of this file gives its memory to the new one where no caller holds it.
  Forget(path);
  ProfileFile::Contents contents = ProfileFile::Read(path, std::move(spareBytes_));
  // A moved-from string has an unspecified value, so the spare is reset explicitly; Reclaim
  // compares against its capacity.
  spareBytes_ = std::string();
  if (contents.status == ProfileFile::Status::Failed) {
    ReportFailure(path, contents.failure);
    return ProfileSnapshot::Empty();
  }
  // A file that is readable or gone ends the failure, so the same failure later is reported anew.
  reportedFailures_.erase(path);
  if (contents.status == ProfileFile::Status::Missing) {
    return ProfileSnapshot::Empty();
  }
  Entry entry;
  entry.identity = contents.identity;
  entry.settled = contents.identity.SettledBefore(contents.readStartNanoseconds);
  entry.snapshot =
      std::make_shared<ProfileSnapshot>(std::move(contents.bytes), std::move(spareIndex_));
  spareIndex_ = ProfileIndex();
  // The caller's reference is taken before the entry is moved away.
  std::shared_ptr<const ProfileSnapshot> snapshot = entry.snapshot;
  Store(path, std::move(entry));
  return snapshot;
}

void ProfileCache::Store(const std::string& path, Entry entry) {
  entry.lastUse = ++uses_;
  entries_[path] = std::move(entry);
  if (entries_.size() > kMaxEntries) {
    // The entry just stored has the highest use number, so a 17th entry pushes out an older one,
    // never itself.
    Erase(std::min_element(entries_.begin(), entries_.end(),
                           [](const auto& first, const auto& second) {
                             return first.second.lastUse < second.second.lastUse;
                           }));
  }
}

void ProfileCache::Erase(std::unordered_map<std::string, Entry>::iterator entry) {
  if (entry != entries_.end()) {
    Reclaim(entry->second);
    entries_.erase(entry);
  }
}

// Keeps the larger of the spare and the entry's memory, when no caller still reads the entry.
void ProfileCache::Reclaim(Entry& entry) {
  // A count of 1 is the entry's own reference; with any more, a caller may still be reading these
  // bytes.
  if (entry.snapshot.use_count() != 1) {
    return;
  }
  size_t capacity = entry.snapshot->Bytes().capacity();
  if (capacity > kMaxSpareBytes || capacity <= spareBytes_.capacity()) {
    return;
  }
  entry.snapshot->GiveUpMemory(spareBytes_, spareIndex_);
}

void ProfileCache::ReportFailure(const std::string& path, const std::string& failure) {
  auto [reported, isNew] = reportedFailures_.try_emplace(path, failure);
  if (!isNew && reported->second == failure) {
    return;
  }
  reported->second = failure;
  Diagnostic::Report(failure + "; reading it as empty");
  if (reportedFailures_.size() > kMaxReportedFailures) {
    // Past 64 paths the whole memory is dropped, so a file that still fails is reported once more.
    reportedFailures_.clear();
  }
}

}  // namespace desk16
