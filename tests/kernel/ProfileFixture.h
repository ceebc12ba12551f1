// A scratch directory for tests of the profile functions, with the system directory inside it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/KernelPlatform.h"

namespace desk16 {

class ProfileFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return root_ + "/" + name; }
  std::string SystemPath() const { return Path("system"); }

  // The value through GetPrivateProfileString, with "(default)" for a missing one.
  static std::string Get(const std::string& section, const std::string& key,
                         const std::string& file, int size = 256);

  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& bytes);
  // The names in directory, sorted.
  static std::vector<std::string> List(const std::string& directory);

 private:
  KernelPlatform platform_;
  std::string root_;
};

}  // namespace desk16
