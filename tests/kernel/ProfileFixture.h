// A scratch directory for tests of the profile functions, with the system directory inside it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/KernelPlatform.h"

namespace desk16 {

class ProfileFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return root_ + "/" + name; }
  std::string SystemPath() const { return Path("system"); }

 public:
  // The value through GetPrivateProfileString, with "(default)" for a missing one.
  static std::string Get(const std::string& section, const std::string& key,
                         const std::string& file, int size = 256);

  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& bytes);
  // The names in directory, sorted.
  static std::vector<std::string> List(const std::string& directory);

  // Runs body in a child process and answers its exit status (-1 when it did not exit), so that
  // a test can change limits, signals and its user without touching the test program.
  static int InChild(const std::function<int()>& body);
  // Permissions bind everyone but root: a process running as root gives the paths to an
  // ordinary user and becomes that user. Only for a child process.
  static bool BecomeOrdinaryOwnerOf(const std::vector<std::string>& paths);

 private:
  KernelPlatform platform_;
  std::string root_;
};

}  // namespace desk16
