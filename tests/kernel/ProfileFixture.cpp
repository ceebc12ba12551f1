/*
 * Gives each test its own temporary directory and points the system directory inside it, then
 * offers helpers to read profile values, handle raw files and run code in a child process. The
 * profile store is shared by the whole process, so its cache is cleared both before and after a
 * test.
 */
#include "tests/kernel/ProfileFixture.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/kernel/SystemDirectory.h"

namespace desk16 {

void ProfileFixture::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "desk16-kernel-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real directory name
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  SetSystemDirectory(SystemPath());
  ProfileStore::Current().Cache().Clear();
}

void ProfileFixture::TearDown() {
  SetSystemDirectory("");
  ProfileStore::Current().Cache().Clear();
  std::filesystem::remove_all(root_);
}

std::string ProfileFixture::Get(const std::string& section, const std::string& key,
                                const std::string& file, int size) {
  std::vector<char> buffer(static_cast<size_t>(std::max(size, 1)), '#');
  INT count = GetPrivateProfileString(section.c_str(), key.c_str(), "(default)", buffer.data(),
                                      static_cast<INT>(size), file.c_str());
  std::string value(buffer.data());
  // The returned count must leave out the terminating null.
  EXPECT_EQ(count, static_cast<INT>(value.size())) << "count for key " << key;
  return value;
}

std::string ProfileFixture::ReadFile(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

void ProfileFixture::WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream << bytes;
}

std::vector<std::string> ProfileFixture::List(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int ProfileFixture::InChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    // _exit skips the exit handlers and stream flushing inherited from the test program. Only the
    // low eight bits of the result reach the parent.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ProfileFixture::BecomeOrdinaryOwnerOf(const std::vector<std::string>& paths) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) {
    return true;
  }
  for (const std::string& path : paths) {
    if (chown(path.c_str(), kNobody, kNobody) != 0) {
      return false;
    }
  }
  // The group has to change first, because after setuid the process no longer has the right to
  // change it.
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace desk16
