/*
 * Writes profiles through the Windows-style calls on a real file system and checks what is left
 * there: contents, mode, links, diagnostics and the directory listing, which would show a
 * forgotten temporary file. Writes that need a resource limit or an ordinary user's permissions
 * run in a child process, whose status the parent compares with 0; other values tell a failed
 * set-up from a wrong result. Further tests cover two writers at once, the choice of the system
 * directory and the hook run after a file is replaced.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/SystemDirectory.h"
#include "tests/kernel/ProfileFixture.h"

namespace desk16 {
namespace {

using ProfileWrites = ProfileFixture;

// Uses lstat so that a symbolic link is described itself and not its target, which the link test
// depends on. The word struct is needed in the return type because a function named stat hides the
// type. If the path cannot be examined, the test is marked failed and a zeroed status is returned.
struct stat Examine(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status;
}

TEST_F(ProfileWrites, ReplaceTheFileWholeKeepingItsModeAndLeavingNothingBehind) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=1\n");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  // A rewrite in place would keep the inode number, so a different one afterwards shows that
  // another file took over the name.
  ino_t before = Examine(file).st_ino;
  ASSERT_EQ(WritePrivateProfileString("s", "k", "2", file.c_str()), TRUE);
  struct stat after = Examine(file);
  EXPECT_NE(after.st_ino, before) << "the new contents must arrive by rename";
  // The replacement is a new file, so the old mode has to be carried over to it. The mask 07777
  // drops the file type bits and keeps the permissions.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile(file), "[s]\nk=2\n");
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"test.ini"});

  // A profile that did not exist has no mode to carry over and follows the umask: 0666 without the
  // bits of 027 is 0640. The umask belongs to the whole process, so it is put back before anything
  // is checked.
  mode_t mask = umask(027);
  ASSERT_EQ(WritePrivateProfileString("s", "k", "1", Path("new.ini").c_str()), TRUE);
  umask(mask);
  EXPECT_EQ(Examine(Path("new.ini")).st_mode & 07777, 0640u);
}

TEST_F(ProfileWrites, ReplaceATemporaryFileLeftByAKilledWriterWithoutFollowingIt) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=1\n");
  WriteFile(Path("elsewhere"), "keep");
  std::string temporary = ProfileFile::TemporaryPath(file);
  EXPECT_EQ(temporary, Path(".test.ini~desk16"));
  // A writer that simply opened the temporary name would follow this link and overwrite
  // "elsewhere".
  std::filesystem::create_symlink(Path("elsewhere"), temporary);
  ASSERT_EQ(WritePrivateProfileString("s", "k", "2", file.c_str()), TRUE);
  EXPECT_EQ(ReadFile(Path("elsewhere")), "keep");
  // The second round leaves an ordinary file under the temporary name. Its presence must not make
  // the write fail, and its contents must not end up in the profile.
  WriteFile(temporary, "stale");
  ASSERT_EQ(WritePrivateProfileString("s", "k", "3", file.c_str()), TRUE);
  EXPECT_EQ(ReadFile(file), "[s]\nk=3\n");
  EXPECT_EQ(List(Path("")), (std::vector<std::string>{"elsewhere", "test.ini"}));
}

TEST_F(ProfileWrites, WriteEveryNameThatCanBeRead) {
  // The temporary name adds a dot in front and "~desk16" behind, eight characters in all. A name
  // of 247 then gives 255, the usual limit for one path component, while 248 would give 256, so
  // from there on the temporary name must be formed differently.
  for (size_t length : {247u, 248u, 251u, 255u}) {
    // The length counts the four characters of ".ini" too.
    std::string name(length - 4, 'n');
    name += ".ini";
    std::string file = Path(name);
    WriteFile(file, "[s]\nk=1\n");
    ASSERT_EQ(Get("s", "k", file), "1");
    ASSERT_EQ(WritePrivateProfileString("s", "k", "2", file.c_str()), TRUE) << length;
    EXPECT_EQ(Get("s", "k", file), "2");
    EXPECT_EQ(List(Path("")), std::vector<std::string>{name});
    std::filesystem::remove(file);
  }
  // Long names that differ only at their end have temporary files of their own.
  std::string longName(250, 'x');
  // Both names have 251 characters, too many for the eight that are added. Merely cutting them to
  // fit would give both the same temporary file, and writers of two different profiles would
  // disturb each other.
  EXPECT_NE(ProfileFile::TemporaryPath(Path(longName + "1")),
            ProfileFile::TemporaryPath(Path(longName + "2")));
}

TEST_F(ProfileWrites, WriteThroughASymbolicLinkToItsTarget) {
  std::filesystem::create_directory(Path("real"));
  WriteFile(Path("real/target.ini"), "[s]\nk=1\n");
  // A relative target is resolved from the directory that holds the link, not from the current
  // directory of the process.
  std::filesystem::create_symlink("real/target.ini", Path("link.ini"));
  ASSERT_EQ(WritePrivateProfileString("s", "k", "2", Path("link.ini").c_str()), TRUE);
  // Renaming onto the link's own path would have put a regular file in its place and left the
  // target with its old contents.
  EXPECT_TRUE(S_ISLNK(Examine(Path("link.ini")).st_mode));
  EXPECT_EQ(ReadFile(Path("real/target.ini")), "[s]\nk=2\n");
  EXPECT_EQ(Get("s", "k", Path("link.ini")), "2");

  // The target does not exist yet, so the write has to create it where the link points.
  std::filesystem::create_symlink("real/later.ini", Path("dangling.ini"));
  ASSERT_EQ(WritePrivateProfileString("s", "k", "3", Path("dangling.ini").c_str()), TRUE);
  EXPECT_EQ(ReadFile(Path("real/later.ini")), "[s]\nk=3\n");

  // The link names itself, so following it must come to an end with an error instead of going on
  // forever.
  std::filesystem::create_symlink("loop.ini", Path("loop.ini"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(WritePrivateProfileString("s", "k", "4", Path("loop.ini").c_str()), FALSE);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("too many levels"), std::string::npos);
}

TEST_F(ProfileWrites, FailWithoutHarmWhereTheFileCannotBeWritten) {
  WriteFile(Path("plain"), "not a directory");
  std::filesystem::create_directory(Path("folder.ini"));
  WriteFile(Path("folder.ini/keep"), "x");
  // In turn: a directory that does not exist, a plain file used as a directory, a directory where
  // the profile should be, a path with a line break in it, and an empty name. The line break tests
  // that a path cannot split the diagnostic into two lines.
  const std::string places[] = {Path("missing/test.ini"), Path("plain/test.ini"),
                                Path("folder.ini"), Path("missing\n[forged]/test.ini"), ""};
  for (const std::string& place : places) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(WritePrivateProfileString("s", "k", "v", place.c_str()), FALSE) << place;
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(diagnostics.starts_with("desk16: cannot write")) << diagnostics;
    EXPECT_NE(diagnostics.find("unchanged"), std::string::npos) << diagnostics;
    // The first line break must also be the last character. Empty output would pass this line by
    // itself, because npos equals zero minus one in size_t, but the prefix check above has already
    // caught that.
    EXPECT_EQ(diagnostics.find('\n'), diagnostics.size() - 1) << "one line: " << diagnostics;
  }
  // Missing parents are not created for a path the caller spelled out, unlike those of the system
  // directory.
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
  EXPECT_EQ(ReadFile(Path("plain")), "not a directory");
  EXPECT_EQ(List(Path("folder.ini")), std::vector<std::string>{"keep"});
  EXPECT_EQ(List(Path("")), (std::vector<std::string>{"folder.ini", "plain"}));
}

TEST_F(ProfileWrites, LeaveTheOldFileWhenTheDiskIsFull) {
  std::string file = Path("test.ini");
  const std::string before = "[s]\nk=" + std::string(100, 'o') + "\n";
  WriteFile(file, before);
  // Past the file-size limit a write fails as on a full disk, rather than the signal ending
  // the process as it does by default.
  int status = InChild([&] {
    // Restoring the default first makes sure that the next call is what keeps the process alive,
    // whatever handling the child inherited.
    signal(SIGXFSZ, SIG_DFL);
    ProfileFile::IgnoreFileSizeSignal();
    // Room for the captured diagnostic, but not for the new profile.
    struct rlimit limit = {4096, 4096};
    // This lowers the hard limit as well, which an ordinary process cannot raise again. That is
    // one reason to do it in a child: the limit ends with it.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string value(8000, 'n');
    testing::internal::CaptureStderr();
    BOOL written = WritePrivateProfileString("s", "k", value.c_str(), file.c_str());
    // A profile that did not exist does not come into being empty.
    BOOL created = WritePrivateProfileString("s", "k", value.c_str(), Path("new.ini").c_str());
    std::string diagnostics = testing::internal::GetCapturedStderr();
    if (written != FALSE || created != FALSE) {
      return 1;
    }
    // Status 1 means that a write claimed success, and 2 that the diagnostic lacks the system's
    // reason for the failure.
    return diagnostics.find("File too large") != std::string::npos ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"test.ini"});
}

// A write that reported success must leave a file that reads back, so none may grow a profile
// past the size reads accept. The file is sparse: its zeros take no room on the disk.
TEST_F(ProfileWrites, RefuseToGrowAProfilePastTheSizeReadsAccept) {
  std::string file = Path("test.ini");
  const std::string start = "[s]\nk=1\n";
  WriteFile(file, start);
  // Extends the file with zeros to exactly the largest accepted size. Replacing "1" by "22" would
  // then make it one byte too large, while replacing it by "2" keeps the size and must still
  // succeed.
  ASSERT_EQ(truncate(file.c_str(), ProfileFile::kMaxSize), 0);
  ASSERT_EQ(Get("s", "k", file), "1");
  testing::internal::CaptureStderr();
  EXPECT_EQ(WritePrivateProfileString("s", "k", "22", file.c_str()), FALSE);
  std::string diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_NE(diagnostics.find("larger than 256 MiB"), std::string::npos) << diagnostics;
  EXPECT_EQ(Examine(file).st_size, ProfileFile::kMaxSize);
  EXPECT_EQ(ReadFile(file).substr(0, start.size()), start);
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"test.ini"});
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", file.c_str()), TRUE);
  EXPECT_EQ(Get("s", "k", file), "2");
}

TEST_F(ProfileWrites, LeaveAFileThatIsReadOnlyForTheWriter) {
  std::string file = Path("test.ini");
  const std::string before = "[s]\nk=1\n";
  WriteFile(file, before);
  // The writer owns both the file and its directory: renaming over the file would be allowed,
  // changing it is not.
  int status = InChild([&] {
    // Permission bits do not hold back root, so the check means something only once the child runs
    // as an ordinary owner. Statuses 2 and 3 report a failed set-up, and 1 a write that went
    // through.
    if (!BecomeOrdinaryOwnerOf({Path(""), file})) {
      return 2;
    }
    if (chmod(file.c_str(), 0444) != 0) {
      return 3;
    }
    return WritePrivateProfileString("s", "k", "2", file.c_str()) == FALSE ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(Examine(file).st_mode & 07777, 0444u);
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileWrites, LeaveTheFileInAReadOnlyDirectory) {
  std::string file = Path("test.ini");
  const std::string before = "[s]\nk=1\n";
  WriteFile(file, before);
  int status = InChild([&] {
    // Mode 0500 lets the owner list and search the directory but not create or rename entries in
    // it. The file itself stays writable, so this also shows that the write does not fall back to
    // changing it in place.
    if (!BecomeOrdinaryOwnerOf({Path(""), file}) || chmod(Path("").c_str(), 0500) != 0) {
      return 2;
    }
    return WritePrivateProfileString("s", "k", "2", file.c_str()) == FALSE ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileWrites, ReportSuccessOnceTheNewFileIsInPlace) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=1\n");
  // A directory that may be written and searched but not read takes the rename, while it cannot
  // be opened to flush it: the write has happened all the same.
  int status = InChild([&] {
    if (!BecomeOrdinaryOwnerOf({Path(""), file}) || chmod(Path("").c_str(), 0300) != 0) {
      return 2;
    }
    // Answering FALSE here would tell the caller that the old value still stands when the file
    // already holds the new one.
    return WritePrivateProfileString("s", "k", "2", file.c_str()) == TRUE ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(file), "[s]\nk=2\n");
}

// Every write reads the whole profile, changes one key and replaces the file. If two writers did
// this from the same starting contents, the later rename would drop the other's key, so all 80
// keys survive only if whole updates take turns.
TEST_F(ProfileWrites, TwoProcessesWritingAtOnceLoseNeitherUpdate) {
  std::string file = Path("shared.ini");
  constexpr int kWrites = 40;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (char writer : {'A', 'B'}) {
    pid_t child = fork();
    if (child == 0) {
      // A read sees the end of the pipe only when no process holds the writing end open. A child
      // that kept its own copy would wait for itself forever.
      close(start[1]);
      char go = 0;
      // Nothing is ever sent; the read returns when the last writing end is closed.
      [[maybe_unused]] ssize_t ignored = read(start[0], &go, 1);  // wait for the start
      for (int index = 0; index < kWrites; ++index) {
        // Gives A0 to A39 in one child and B0 to B39 in the other. The key also serves as its
        // value, so a mixed-up entry shows as well as a lost one.
        std::string key = writer + std::to_string(index);
        if (WritePrivateProfileString("Shared", key.c_str(), key.c_str(), file.c_str()) != TRUE) {
          _exit(1);
        }
      }
      // Leaving by _exit keeps the child from running the rest of the test program and from
      // flushing output buffers copied from the parent.
      _exit(0);
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);  // both children see the end of the pipe together
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (char writer : {'A', 'B'}) {
    for (int index = 0; index < kWrites; ++index) {
      std::string key = writer + std::to_string(index);
      EXPECT_EQ(Get("Shared", key, file), key);
    }
  }
}

TEST_F(ProfileWrites, PutBareNamesInTheSystemDirectoryMadeOnFirstWrite) {
  EXPECT_EQ(Get("MyFiles", "File1", "test.ini"), "(default)");
  EXPECT_FALSE(std::filesystem::exists(SystemPath())) << "a read must not create it";
  // A null value deletes a key and a null key deletes a section. With no file there is nothing to
  // delete, which counts as success.
  EXPECT_EQ(WritePrivateProfileString("MyFiles", "File1", nullptr, "test.ini"), TRUE);
  EXPECT_EQ(WritePrivateProfileString("MyFiles", nullptr, nullptr, "test.ini"), TRUE);
  EXPECT_FALSE(std::filesystem::exists(SystemPath())) << "nor a delete that finds no file";
  ASSERT_EQ(WritePrivateProfileString("MyFiles", "File1", "a", "test.ini"), TRUE);
  EXPECT_EQ(Examine(SystemPath()).st_mode & 07777, 0700u);
  EXPECT_EQ(ReadFile(SystemPath() + "/test.ini"), "[MyFiles]\nFile1=a\n");
  EXPECT_EQ(Get("MyFiles", "File1", "test.ini"), "a");
  // The calls without a file name work on WIN.INI in the same directory.
  ASSERT_EQ(WriteProfileString("windows", "load", "x"), TRUE);
  char value[8];
  // The count returned leaves out the terminating NUL: "x" gives 1.
  EXPECT_EQ(GetProfileString("Windows", "Load", "", value, sizeof value), 1);
  EXPECT_EQ(GetProfileInt("windows", "none", 3), 3);
  EXPECT_EQ(ReadFile(SystemPath() + "/WIN.INI"), "[windows]\nload=x\n");
}

TEST_F(ProfileWrites, CreateMissingParentsOfTheSystemDirectory) {
  SetSystemDirectory(Path("home/.config/desk16"));
  ASSERT_EQ(WritePrivateProfileString("s", "k", "v", "test.ini"), TRUE);
  // Neither "home" nor ".config" exists beforehand, and the parents made on the way are as private
  // as the directory itself.
  EXPECT_EQ(Examine(Path("home/.config")).st_mode & 07777, 0700u);
  EXPECT_EQ(ReadFile(Path("home/.config/desk16/test.ini")), "[s]\nk=v\n");
}

// Sets a variable, or removes it when the value is null, and restores the earlier state at the end
// of the scope. Only the pointer to the name is kept, so the name must outlive the object, as a
// literal does.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    // The old value is copied because the pointer from getenv may become invalid once the variable
    // is changed.
    old_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SystemDirectory, DefaultsToTheUsersConfigurationDirectory) {
  KernelPlatform platform;
  {
    EnvironmentVariable config("XDG_CONFIG_HOME", "/x/config");
    EXPECT_EQ(SystemDirectory(), "/x/config/desk16");
  }
  EnvironmentVariable home("HOME", "/x/home");
  {
    // A relative XDG_CONFIG_HOME is ignored as though it were not set, so the answer comes from
    // HOME.
    EnvironmentVariable config("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(SystemDirectory(), "/x/home/.config/desk16");
  }
  EnvironmentVariable config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(SystemDirectory(), "/x/home/.config/desk16");
  SetSystemDirectory("/chosen");
  EXPECT_EQ(SystemDirectory(), "/chosen");
  // Only a bare name is placed in the system directory; one with a slash, even "./test.ini", is
  // used as it stands.
  EXPECT_EQ(ProfilePath("test.ini"), "/chosen/test.ini");
  EXPECT_EQ(ProfilePath("./test.ini"), "./test.ini");
  // A relative choice is fixed against the directory current when it is made.
  std::string started = std::filesystem::current_path().string();
  SetSystemDirectory("profiles/../chosen");
  // Moving elsewhere after the choice shows that the path was made absolute earlier. The current
  // directory is shared by the whole process, so it is restored below.
  std::filesystem::current_path("/");
  EXPECT_EQ(SystemDirectory(), started + "/chosen");
  std::filesystem::current_path(started);
  SetSystemDirectory("");
}

// Where a second store keeps the files (a browser's storage), the hook saves each replaced file
// before the write answers; a write that changes nothing replaces nothing and saves nothing,
// and a store that fails costs a warning but not the write.
TEST_F(ProfileWrites, SaveEachReplacedFileThroughTheHookBeforeTheWriteAnswers) {
  std::string file = Path("test.ini");
  std::vector<std::string> saved;
  std::optional<std::string> failure;
  // The hook reads the file at the moment it is called, so each record shows that the new contents
  // were already in place. It refers to failure instead of copying it, which lets the test make
  // the store fail later on.
  KernelPlatform::Current().Profiles().SetAfterReplace([&](const std::string& path) {
    saved.push_back(path + " holding " + ReadFile(path));
    return failure;
  });
  ASSERT_EQ(WritePrivateProfileString("s", "k", "1", file.c_str()), TRUE);
  // Writes the value the file already has, so the list below must still hold a single entry.
  ASSERT_EQ(WritePrivateProfileString("s", "k", "1", file.c_str()), TRUE);
  EXPECT_EQ(saved, std::vector<std::string>{file + " holding [s]\nk=1\n"});

  failure = "the store is full";
  testing::internal::CaptureStderr();
  EXPECT_EQ(WritePrivateProfileString("s", "k", "2", file.c_str()), TRUE);
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("the store is full"), std::string::npos) << warning;
  EXPECT_EQ(ReadFile(file), "[s]\nk=2\n");
  // The hook records the path before it returns its error, so the write whose saving failed is
  // counted too.
  EXPECT_EQ(saved.size(), 2u);
}

}  // namespace
}  // namespace desk16
