#include "platform/kernel/FileIdentity.h"

#include <time.h>

namespace desk16 {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// Local file systems stamp from the kernel's coarse clock; its resolution is one tick.
int64_t CoarseClockTick() {
  static const int64_t tick = [] {
    struct timespec resolution {};
    if (clock_getres(CLOCK_REALTIME_COARSE, &resolution) != 0 || Nanoseconds(resolution) <= 0) {
      return int64_t{10'000'000};
    }
    return Nanoseconds(resolution);
  }();
  return tick;
}

}  // namespace

FileIdentity FileIdentity::FromStat(const struct stat& status) {
  FileIdentity identity;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.size = status.st_size;
  identity.modifiedNanoseconds = Nanoseconds(status.st_mtim);
  identity.changedNanoseconds = Nanoseconds(status.st_ctim);
  return identity;
}

int64_t FileIdentity::TimestampTick() const {
  // Whole seconds in both stamps mean a file system that keeps no fractions (FAT keeps even
  // seconds only).
  bool wholeSeconds = modifiedNanoseconds % kNanosecondsPerSecond == 0 &&
                      changedNanoseconds % kNanosecondsPerSecond == 0;
  return wholeSeconds ? 2 * kNanosecondsPerSecond : CoarseClockTick();
}

bool FileIdentity::SettledBefore(int64_t readStartNanoseconds) const {
  int64_t limit = readStartNanoseconds - TimestampTick();
  return modifiedNanoseconds < limit && changedNanoseconds < limit;
}

int64_t FileIdentity::Now() {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

}  // namespace desk16
