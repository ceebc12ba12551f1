#include "platform/kernel/ProfileCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/api/kernel.h"
#include "platform/kernel/FileIdentity.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/ProfileStore.h"
#include "tests/kernel/ProfileFixture.h"

namespace desk16 {
namespace {

using ProfileCaching = ProfileFixture;

uint64_t FileReads() {
  return ProfileStore::Current().Cache().FileReads();
}

// Waits until the file's stamps lie a whole timestamp tick in the past.
void WaitUntilSettled(const std::string& path) {
  for (int attempt = 0; attempt < 400; ++attempt) {
    std::optional<FileIdentity> identity = ProfileFile::Examine(path);
    ASSERT_TRUE(identity.has_value());
    if (identity->SettledBefore(FileIdentity::Now())) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  FAIL() << path << " never settled";
}

// Rewrites the file in place, as an editor that does not rename would, and puts its old
// modification time back.
void RewriteKeepingTheModificationTime(const std::string& path, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  int descriptor = open(path.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(descriptor, 0);
  ASSERT_EQ(write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(futimens(descriptor, times), 0);
  close(descriptor);
}

TEST_F(ProfileCaching, ReadsASettledUnchangedFileOnce) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=aaaa\n");
  WaitUntilSettled(file);
  uint64_t before = FileReads();
  for (int read = 0; read < 5; ++read) {
    EXPECT_EQ(Get("s", "k", file), "aaaa");
  }
  EXPECT_EQ(FileReads() - before, 1u);
}

TEST_F(ProfileCaching, SeesAFileChangedBehindItsBackWithTheSameSizeAndTimes) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=aaaa\n");
  WaitUntilSettled(file);
  EXPECT_EQ(Get("s", "k", file), "aaaa");
  RewriteKeepingTheModificationTime(file, "[s]\nk=bbbb\n");
  EXPECT_EQ(Get("s", "k", file), "bbbb");
  // A second change of the same size right after the first is seen as well.
  RewriteKeepingTheModificationTime(file, "[s]\nk=cccc\n");
  EXPECT_EQ(Get("s", "k", file), "cccc");
}

TEST_F(ProfileCaching, SeesAFileReplacedOrRemoved) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=1\n");
  WaitUntilSettled(file);
  EXPECT_EQ(Get("s", "k", file), "1");
  std::string other = Path("other.ini");
  WriteFile(other, "[s]\nk=2\n");
  ASSERT_EQ(rename(other.c_str(), file.c_str()), 0);
  EXPECT_EQ(Get("s", "k", file), "2");
  ASSERT_EQ(unlink(file.c_str()), 0);
  EXPECT_EQ(Get("s", "k", file), "(default)");
}

TEST_F(ProfileCaching, ReadsAgainAFileStampedWithinTheLastTick) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=1\n");
  // A stamp ahead of the clock (a skewed file server) is never a whole tick old, which makes the
  // rule for files changed just now observable without racing the clock.
  struct timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) + 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  uint64_t before = FileReads();
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(Get("s", "k", file), "1");
  }
  EXPECT_EQ(FileReads() - before, 3u);
}

TEST(FileIdentity, TrustsOnlyStampsAWholeTickOld) {
  FileIdentity identity;
  identity.modifiedNanoseconds = 5'000'000'123;
  identity.changedNanoseconds = 5'000'000'123;
  int64_t tick = identity.TimestampTick();
  ASSERT_GT(tick, 0);
  EXPECT_FALSE(identity.SettledBefore(identity.modifiedNanoseconds));
  EXPECT_FALSE(identity.SettledBefore(identity.modifiedNanoseconds + tick));
  EXPECT_TRUE(identity.SettledBefore(identity.modifiedNanoseconds + tick + 1));
  identity.changedNanoseconds += tick;
  EXPECT_FALSE(identity.SettledBefore(identity.modifiedNanoseconds + tick + 1));
  // Whole seconds mean stamps without fractions, as on FAT: two seconds must pass.
  FileIdentity coarse;
  coarse.modifiedNanoseconds = 10'000'000'000;
  coarse.changedNanoseconds = 10'000'000'000;
  EXPECT_EQ(coarse.TimestampTick(), 2'000'000'000);
  EXPECT_FALSE(coarse.SettledBefore(11'900'000'000));
  EXPECT_TRUE(coarse.SettledBefore(12'000'000'001));
}

TEST_F(ProfileCaching, ReportsAnUnreadableFileOnceAndReadsItAsEmpty) {
  std::string file = Path("folder.ini");
  ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
  testing::internal::CaptureStderr();
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(Get("s", "k", file), "(default)");
  }
  std::string diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_EQ(diagnostics,
            "desk16: cannot read " + file + ": it is a directory; reading it as empty\n");
}

TEST_F(ProfileCaching, ReadsNeitherDevicesNorPipes) {
  std::string pipePath = Path("pipe.ini");
  ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Get("s", "k", pipePath), "(default)");
  EXPECT_EQ(Get("s", "k", "/dev/zero"), "(default)");
  std::string diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_NE(diagnostics.find("not a regular file"), std::string::npos) << diagnostics;
}

// A dropped snapshot's memory serves the next read, but never while a caller still reads it.
TEST_F(ProfileCaching, ReusesTheMemoryOfSnapshotsNoCallerHolds) {
  ProfileCache cache;
  WriteFile(Path("a.ini"), "[s]\nk=" + std::string(1000, 'a') + "\n");
  WriteFile(Path("b.ini"), "[s]\nk=b\n");
  const char* dropped = cache.Get(Path("a.ini"))->Bytes().data();
  cache.Clear();
  EXPECT_EQ(cache.Get(Path("b.ini"))->Bytes().data(), dropped);

  std::shared_ptr<const ProfileSnapshot> held = cache.Get(Path("a.ini"));
  cache.Clear();
  std::shared_ptr<const ProfileSnapshot> other = cache.Get(Path("b.ini"));
  EXPECT_NE(other->Bytes().data(), held->Bytes().data());
  EXPECT_EQ(held->Value("s", "k"), std::string(1000, 'a'));
  EXPECT_EQ(other->Value("s", "k"), "b");
}

}  // namespace
}  // namespace desk16
