/*
 * Runs the resource compiler as a separate process and checks what a build would see of it: exit
 * status, printed messages and the files it writes or leaves. Each test writes its scripts into a
 * scratch folder, starts the program there through a shell, and then looks at the folder again.
 * The status is 0 for success, 1 for a script or file that fails and 2 for bad arguments.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/rc/ScriptFileReader.h"

namespace {

// A scratch folder holding a script, its header and what the compiler writes.
class ResourceCompilerProgram : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: other builds of this suite may run the same test at the same time.
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "rc-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so pattern holds the real name only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    std::filesystem::create_directories(folder / "include");
    Write("include/ids.h", "#define CM_OPEN 102\n");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The temporary stream is closed at the end of the statement, so the text is on file before the
  // compiler starts. Binary mode keeps the bytes as given.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  // Runs the compiler from the folder; answers its exit status and fills output with what it
  // printed.
  int Run(const std::string& arguments, std::string& output) {
    // The cd lets arguments and messages use short relative names, and 2>&1 sends error messages
    // into the same pipe as normal output.
    std::string command =
        "cd '" + folder.string() + "' && " RESOURCE_COMPILER_PROGRAM " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[256];
    // Appends without clearing, so a caller passes a fresh string for each run. A count of 0 ends
    // the loop once the program has closed its output.
    for (size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, count);
    }
    // pclose waits for the program and gives a wait status, not an exit code. -1 stands for an end
    // by signal, which no real exit status of 0 to 255 can be mistaken for.
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder;
};

TEST_F(ResourceCompilerProgram, WritesTheSourceAndADepfileNamingEveryFileRead) {
  Write("app.rc",
        "#include \"ids.h\"\nRFL1 MENU { POPUP \"&File\" { MENUITEM \"&Open\", CM_OPEN } }\n");
  std::string output;
  ASSERT_EQ(Run("app.rc -o app.cpp -I include --depfile app.d", output), 0) << output;
  EXPECT_EQ(output, "");
  // An unreadable file becomes an empty string, so a missing output fails the checks below instead
  // of throwing.
  std::string source = desk16::rc::ReadScriptFileFromDisk(folder / "app.cpp").value_or("");
  EXPECT_NE(source.find("desk16::ResourceType::Menu, \"RFL1\""), std::string::npos) << source;
  // The depfile holds full paths even though the arguments were relative: the output, a colon,
  // then the script and its header in the order they were read.
  std::string depfile = desk16::rc::ReadScriptFileFromDisk(folder / "app.d").value_or("");
  EXPECT_EQ(depfile, (folder / "app.cpp").string() + ": " + (folder / "app.rc").string() + " " +
                         (folder / "include/ids.h").string() + "\n");
}

TEST_F(ResourceCompilerProgram, AMistakeFailsWithItsPlaceAndLeavesNoOutput) {
  Write("app.rc", "RFL1 MENU {\n  MENUITEM \"&Open\", CM_OPEN\n}\n");
  // An output from an earlier run is put in place first, so the last check proves that a failed
  // run removes it and not merely that it writes none.
  Write("app.cpp", "stale");
  std::string output;
  EXPECT_EQ(Run("app.rc -o app.cpp -I include", output), 1);
  EXPECT_EQ(output, "app.rc:2:21: unknown name 'CM_OPEN'\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "app.cpp"));
}

TEST_F(ResourceCompilerProgram, AFileThatCannotBeWrittenFailsAndLeavesNoPartBehind) {
  Write("app.rc", "RFL1 MENU { MENUITEM \"&Open\", 1 }\n");
  // A folder of that name cannot be replaced by a file, which makes the write fail, first for the
  // source and then for the depfile.
  std::filesystem::create_directory(folder / "taken");
  const char* runs[] = {"app.rc -o taken", "app.rc -o app.cpp --depfile taken"};
  for (const char* arguments : runs) {
    std::string output;
    EXPECT_EQ(Run(arguments, output), 1) << arguments;
    EXPECT_EQ(output, "desk16_rc: cannot write taken\n");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      EXPECT_NE(entry.path().extension(), ".partial") << arguments;
    }
  }
}

TEST_F(ResourceCompilerProgram, BadArgumentsAndAMissingScriptFail) {
  std::string usage;
  EXPECT_EQ(Run("app.rc", usage), 2);
  EXPECT_NE(usage.find("usage: desk16_rc"), std::string::npos);
  std::string missing;
  EXPECT_EQ(Run("none.rc -o out.cpp", missing), 1);
  EXPECT_EQ(missing, "none.rc:1:1: cannot read the script\n");
}

}  // namespace
