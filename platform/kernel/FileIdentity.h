// What tells one state of a file from another without reading it.
#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace desk16 {

struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  int64_t changedNanoseconds = 0;

  static FileIdentity FromStat(const struct stat& status);
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

  // Whether a later change to the file is bound to show in its timestamps. The file system
  // stamps times from a clock that ticks coarsely, so a change within the same tick as the
  // content we read could leave size and times exactly as they were: a file stamped less than
  // one tick before readStartNanoseconds is not settled and must be read again next time.
  bool SettledBefore(int64_t readStartNanoseconds) const;

  // The file system's timestamp granularity as far as these stamps show it.
  int64_t TimestampTick() const;

  // The wall clock the file system stamps from, in nanoseconds.
  static int64_t Now();
};

}  // namespace desk16
