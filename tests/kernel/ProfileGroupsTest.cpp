#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/kernel/ProfileWriteGroup.h"
#include "tests/kernel/ProfileFixture.h"

namespace desk16 {
namespace {

using ProfileGroups = ProfileFixture;

const std::string kOldList =
    "; "
    "kept\r\n[MyFiles]\r\nFile1=a\r\nFile2=b\r\nFile3=c\r\nFile4=d\r\nFile5=e\r\n[Other]\r\nx="
    "1\r\n";

ino_t InodeOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_ino;
}

// Writes File1 to File5 of [MyFiles] as the recent-files list saves them: one write per slot.
bool WriteList(const std::string& file, const std::vector<std::string>& names) {
  bool written = true;
  for (size_t slot = 0; slot < 5; ++slot) {
    std::string key = "File" + std::to_string(slot + 1);
    const char* value = slot < names.size() ? names[slot].c_str() : "";
    written =
        WritePrivateProfileString("MyFiles", key.c_str(), value, file.c_str()) == TRUE && written;
  }
  return written;
}

TEST_F(ProfileGroups, ReachTheFileAsOneReplaceWhenTheOutermostGroupEnds) {
  std::string file = Path("test.ini");
  WriteFile(file, kOldList);
  ino_t before = InodeOf(file);
  ProfileWriteGroup outer;
  ASSERT_TRUE(WriteList(file, {"new", "a"}));
  {
    ProfileWriteGroup inner;  // joins the outer group
    ASSERT_EQ(WritePrivateProfileString("Other", "y", "2", file.c_str()), TRUE);
    EXPECT_TRUE(inner.End());
  }
  EXPECT_EQ(ReadFile(file), kOldList) << "nothing reaches the disk before the outermost end";
  EXPECT_EQ(InodeOf(file), before);
  // The program reads its own writes meanwhile.
  EXPECT_EQ(Get("MyFiles", "File1", file), "new");
  EXPECT_EQ(Get("MyFiles", "File3", file), "");
  EXPECT_EQ(Get("Other", "y", file), "2");
  // Another program's change made meanwhile is kept: the writes are applied under the lock.
  WriteFile(file, kOldList + "[Later]\r\nz=3\r\n");
  EXPECT_EQ(Get("Later", "z", file), "3");
  EXPECT_TRUE(outer.End());
  EXPECT_EQ(ReadFile(file),
            "; kept\r\n[MyFiles]\r\nFile1=new\r\nFile2=a\r\nFile3=\r\nFile4=\r\nFile5=\r\n"
            "[Other]\r\nx=1\r\ny=2\r\n[Later]\r\nz=3\r\n");
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileGroups, AnswerForEachWriteWhetherItJoinedAndWriteEachFileOnce) {
  std::string first = Path("first.ini");
  std::string second = Path("second.ini");
  WriteFile(first, "[s]\nk=1\n");
  ino_t unchanged = InodeOf(first);
  ProfileWriteGroup group;
  testing::internal::CaptureStderr();
  EXPECT_EQ(WritePrivateProfileString("s", "bad=key", "v", first.c_str()), FALSE);
  EXPECT_EQ(WritePrivateProfileString("s", "k", "v", ""), FALSE);
  std::string refusals = testing::internal::GetCapturedStderr();
  EXPECT_NE(refusals.find("holds '='"), std::string::npos) << refusals;
  EXPECT_NE(refusals.find("no file name"), std::string::npos) << refusals;
  // A value that already reads back as asked alters nothing, and nothing is written for it.
  EXPECT_EQ(WritePrivateProfileString("s", "k", "1", first.c_str()), TRUE);
  EXPECT_EQ(WritePrivateProfileString("t", "k", "x", second.c_str()), TRUE);
  EXPECT_EQ(WritePrivateProfileString("t", nullptr, nullptr, second.c_str()), TRUE);
  EXPECT_EQ(WritePrivateProfileString("t", "k", "y", second.c_str()), TRUE);
  EXPECT_TRUE(group.End());
  EXPECT_EQ(InodeOf(first), unchanged);
  EXPECT_EQ(ReadFile(first), "[s]\nk=1\n");
  EXPECT_EQ(ReadFile(second), "[t]\nk=y\n");
  EXPECT_EQ(List(Path("")), (std::vector<std::string>{"first.ini", "second.ini"}));
}

// One way a group's replace fails, set up in a child process: where the profile is and what
// the diagnostic must name.
struct GroupFault {
  const char* what;
  const char* file;
  const char* reason;
  // Makes the failure happen in the scratch directory root (ending in '/'); false when the
  // machine cannot (the case is then skipped).
  std::function<bool(const std::string& root)> arrange;
};

constexpr int kCannotArrange = 77;

// A file system of its own for the child, so small that the new list finds no room.
bool MountSmallDisk(const std::string& directory) {
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return false;
  }
  std::filesystem::create_directory(directory);
  return mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=16k") == 0;
}

class ProfileGroupFaults : public ProfileFixture, public testing::WithParamInterface<GroupFault> {};

TEST_P(ProfileGroupFaults, AnswerFalseAndLeaveTheOldFile) {
  const GroupFault& fault = GetParam();
  std::string file = Path(fault.file);
  std::string directory = ProfileFile::DirectoryOf(file);
  int status = InChild([&] {
    if (!fault.arrange(Path(""))) {
      return kCannotArrange;
    }
    if (!std::filesystem::is_directory(file)) {
      WriteFile(file, kOldList);
    }
    std::vector<std::string> before = List(directory);
    ProfileWriteGroup group;
    std::string longName(20000, 'n');
    if (!WriteList(file, {longName, "a"})) {
      return 1;  // each write joined the group
    }
    testing::internal::CaptureStderr();
    bool written = group.End();
    std::string diagnostics = testing::internal::GetCapturedStderr();
    bool intact = std::filesystem::is_directory(file) || ReadFile(file) == kOldList;
    if (written || !intact || List(directory) != before) {
      return 2;
    }
    bool named = diagnostics.starts_with("desk16: cannot write") &&
                 diagnostics.find(fault.reason) != std::string::npos &&
                 diagnostics.find("unchanged") != std::string::npos;
    return named ? 0 : 3;
  });
  if (status == kCannotArrange) {
    GTEST_SKIP() << "cannot arrange " << fault.what << " here";
  }
  EXPECT_EQ(status, 0) << fault.what
                       << " (1: a write was refused, 2: the end answered true or "
                          "changed the files, 3: the diagnostic does not say why)";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProfileGroupFaults,
    testing::Values(
        GroupFault{"a full disk", "disk/test.ini", "No space left on device",
                   [](const std::string& root) { return MountSmallDisk(root + "disk"); }},
        GroupFault{"a read-only directory", "test.ini", "Permission denied",
                   [](const std::string& root) {
                     ProfileFixture::WriteFile(root + "test.ini", kOldList);
                     return ProfileFixture::BecomeOrdinaryOwnerOf({root, root + "test.ini"}) &&
                            chmod(root.c_str(), 0500) == 0;
                   }},
        GroupFault{"the file-size limit", "test.ini", "File too large",
                   [](const std::string&) {
                     signal(SIGXFSZ, SIG_IGN);
                     // Room for the old list and the captured diagnostic, not for the new.
                     struct rlimit limit = {4096, 4096};
                     return setrlimit(RLIMIT_FSIZE, &limit) == 0;
                   }},
        GroupFault{"a directory where the file should be", "folder.ini", "it is a directory",
                   [](const std::string& root) {
                     std::filesystem::create_directory(root + "folder.ini");
                     ProfileFixture::WriteFile(root + "folder.ini/keep", "x");
                     return true;
                   }}),
    [](const testing::TestParamInfo<GroupFault>& info) {
      std::string name;
      for (const char* at = info.param.what; *at != '\0'; ++at) {
        name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
      }
      return name;
    });

TEST_F(ProfileGroups, ClearAKilledWritersTemporaryFileWhenTheProfileIsNextRead) {
  std::string file = Path("test.ini");
  std::string temporary = ProfileFile::TemporaryPath(file);
  WriteFile(file, kOldList);
  // A live writer holds the lock: its file is left alone, and the read does not wait.
  WriteFile(temporary, "being written");
  int held = open(file.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  EXPECT_EQ(Get("MyFiles", "File1", file), "a");
  EXPECT_EQ(ReadFile(temporary), "being written");
  close(held);
  ProfileStore::Current().Cache().Clear();
  EXPECT_EQ(Get("MyFiles", "File1", file), "a");
  // Swept once per file and run: the next read of another file clears its debris.
  std::string other = Path("other.ini");
  WriteFile(other, kOldList);
  WriteFile(ProfileFile::TemporaryPath(other), "stale");
  EXPECT_EQ(Get("MyFiles", "File2", other), "b");
  EXPECT_EQ(List(Path("")), (std::vector<std::string>{"." + std::string("test.ini~desk16"),
                                                      "other.ini", "test.ini"}));
  // A temporary file beside a missing profile stays, and the read creates nothing.
  std::string missing = Path("missing.ini");
  WriteFile(ProfileFile::TemporaryPath(missing), "stale");
  EXPECT_EQ(Get("MyFiles", "File1", missing), "(default)");
  EXPECT_EQ(List(Path("")).size(), 4u);
}

}  // namespace
}  // namespace desk16
