// RFL Test draws its text from the strike built into it: no font library is linked and no font
// file is read, so its pictures are the same with the machine's fonts out of sight.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ChildProcess.h"
#include "RflSession.h"
#include "XvfbServer.h"

namespace desk16::testing {
namespace {

constexpr milliseconds kPatience(60000);

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  for (size_t count; pipe != nullptr && (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, count);
  }
  if (pipe != nullptr) {
    pclose(pipe);
  }
  return output;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// libpng is loaded on the first shot only.
TEST(RflFontIndependence, TheProgramLinksNoFontLibraryNorLibpng) {
  std::string libraries = CommandOutput("ldd " RFL_TEST_PROGRAM " 2>&1");
  ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  for (const char* library : {"libfreetype", "libfontconfig", "libpng", "libz."}) {
    EXPECT_EQ(libraries.find(library), std::string::npos) << library << " in\n" << libraries;
  }
}

// Mounts an empty folder over each font folder in a private mount namespace, checks that the
// fonts are gone, and runs the rest of the line there.
constexpr const char* kHideFonts =
    "for folder in /usr/share/fonts /usr/local/share/fonts /etc/fonts; do"
    "  [ -d $folder ] && { mount -t tmpfs none $folder || exit 97; };"
    "done;"
    "[ -e /usr/share/fonts/truetype ] && exit 98;"
    "exec \"$@\"";

TEST(RflFontIndependence, AShotWithTheFontFoldersHiddenEqualsTheNormalShot) {
  std::string unshare = FindOnPath("unshare");
  ChildProcess::Options probe;
  probe.arguments = {unshare, "--user", "--map-root-user", "--mount", "true"};
  if (unshare.empty() || ChildProcess::Run(probe, kPatience).value_or(1) != 0) {
    GTEST_SKIP() << "unshare cannot make a private mount namespace here";
  }
  RflSession session;
  std::ofstream(session.PathOf("shot.script"))
      << "key alt+f o\ntype Caf\xC3\xA9 \xE2\x82\xAC\nshot " << session.PathOf("shot.png") << "\n";
  std::vector<std::string> program = {RFL_TEST_PROGRAM, "--display=headless",
                                      "--script=" + session.PathOf("shot.script"),
                                      "--system-dir=" + session.PathOf("system")};
  std::string pictures[2];
  for (int hidden = 0; hidden < 2; ++hidden) {
    std::vector<std::string> arguments = program;
    if (hidden) {
      arguments.insert(arguments.begin(), {unshare, "--user", "--map-root-user", "--mount", "sh",
                                           "-c", kHideFonts, "sh"});
    }
    ChildProcess::Options options;
    options.arguments = arguments;
    options.workingDirectory = session.Directory();
    std::string output, errors;
    ASSERT_EQ(ChildProcess::Run(options, kPatience, &output, &errors), 0) << errors;
    pictures[hidden] = ReadBytes(session.PathOf("shot.png"));
    std::filesystem::remove(session.PathOf("shot.png"));
  }
  ASSERT_FALSE(pictures[0].empty());
  EXPECT_TRUE(pictures[0] == pictures[1]) << "the shot changed with the fonts hidden";
}

}  // namespace
}  // namespace desk16::testing
