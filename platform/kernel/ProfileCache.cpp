#include "platform/kernel/ProfileCache.h"

#include <algorithm>

#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/ProfileFile.h"

namespace desk16 {
namespace {

// Enough to remember every failing file a session names without growing without bound.
constexpr size_t kMaxReportedFailures = 64;

std::shared_ptr<const ProfileSnapshot> EmptyProfile() {
  static const auto empty = std::make_shared<const ProfileSnapshot>(std::string());
  return empty;
}

}  // namespace

std::shared_ptr<const ProfileSnapshot> ProfileCache::Get(const std::string& path) {
  auto found = entries_.find(path);
  if (found != entries_.end() && found->second.settled) {
    std::optional<FileIdentity> now = ProfileFile::Examine(path);
    if (now && *now == found->second.identity) {
      found->second.lastUse = ++uses_;
      return found->second.snapshot;
    }
  }
  return Load(path);
}

std::shared_ptr<const ProfileSnapshot> ProfileCache::Load(const std::string& path) {
  ++fileReads_;
  ProfileFile::Contents contents = ProfileFile::Read(path);
  if (contents.status == ProfileFile::Status::Failed) {
    entries_.erase(path);
    ReportFailure(path, contents.failure);
    return EmptyProfile();
  }
  reportedFailures_.erase(path);
  if (contents.status == ProfileFile::Status::Missing) {
    entries_.erase(path);
    return EmptyProfile();
  }
  Entry entry;
  entry.identity = contents.identity;
  entry.settled = contents.identity.SettledBefore(contents.readStartNanoseconds);
  entry.snapshot = std::make_shared<const ProfileSnapshot>(std::move(contents.bytes));
  auto snapshot = entry.snapshot;
  Store(path, std::move(entry));
  return snapshot;
}

void ProfileCache::Store(const std::string& path, Entry entry) {
  entry.lastUse = ++uses_;
  entries_[path] = std::move(entry);
  if (entries_.size() > kMaxEntries) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& first, const auto& second) {
                                     return first.second.lastUse < second.second.lastUse;
                                   });
    entries_.erase(oldest);
  }
}

void ProfileCache::ReportFailure(const std::string& path, const std::string& failure) {
  auto [reported, isNew] = reportedFailures_.try_emplace(path, failure);
  if (!isNew && reported->second == failure) {
    return;
  }
  reported->second = failure;
  Diagnostic::Report(failure + "; reading it as empty");
  if (reportedFailures_.size() > kMaxReportedFailures) {
    reportedFailures_.clear();
  }
}

}  // namespace desk16
