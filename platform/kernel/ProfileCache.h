// Parsed profiles kept between calls, each checked against its file before it is used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/kernel/FileIdentity.h"
#include "platform/kernel/ProfileSnapshot.h"

namespace desk16 {

// Keyed by the path the file name resolved to. An entry is used only while the file's device,
// inode, size and modification and change times (in nanoseconds) are what they were when it was
// read, and only if the file had settled then (FileIdentity::SettledBefore); otherwise the file
// is read again. A missing file reads as empty; an unreadable one too, with one diagnostic until
// its failure changes.
class ProfileCache {
 public:
  static constexpr size_t kMaxEntries = 16;

  // The memory of one dropped snapshot up to this size is kept for the next read.
  static constexpr size_t kMaxSpareBytes = 16 << 20;

  std::shared_ptr<const ProfileSnapshot> Get(const std::string& path);
  void Forget(const std::string& path);
  void Clear();

  // How many times a file was read from disk, for tests and benchmarks of the cache itself.
  uint64_t FileReads() const { return fileReads_; }

 private:
  struct Entry {
    // Not const, so that a snapshot no caller holds any more can give its memory back.
    std::shared_ptr<ProfileSnapshot> snapshot;
    FileIdentity identity;
    bool settled = false;
    uint64_t lastUse = 0;
  };

  std::shared_ptr<const ProfileSnapshot> Load(const std::string& path);
  void Store(const std::string& path, Entry entry);
  void Erase(std::unordered_map<std::string, Entry>::iterator entry);
  void Reclaim(Entry& entry);
  void ReportFailure(const std::string& path, const std::string& failure);

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, std::string> reportedFailures_;
  // Freed memory handed back to the system is faulted in page by page on the next read of a
  // large profile, which costs more than parsing it; so the cache keeps one snapshot's memory.
  std::string spareBytes_;
  ProfileIndex spareIndex_;
  uint64_t uses_ = 0;
  uint64_t fileReads_ = 0;
};

}  // namespace desk16
