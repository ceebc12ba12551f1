// desk16's start in a web page: the options the page passes, the browser's storage as the
// system directory, the canvas as the display, then the program, started in the directory of
// files the build embeds (see desk16_web_files in cmake/Desk16.cmake).
#pragma once

#include <optional>

#include "platform/api/types.h"
#include "platform/display/OptionsParser.h"

namespace desk16 {

using ProgramEntry = int (*)(HINSTANCE instance, INT showMode);

class WebLauncher {
 public:
  static constexpr int kBadOptionExitCode = 2;
  static constexpr const char* kFilesDirectory = "/files";

  // Runs the program and answers its exit code; the page is told when it has ended.
  static int Run(int argc, char** argv, ProgramEntry program);

 private:
  // The options the page passed, or nothing when they are wrong (said on the console). The one
  // function of the web build that catches exceptions: see the top CMakeLists.txt.
  [[gnu::noinline]] static std::optional<PlatformOptions> ReadOptions(int argc, char** argv);
};

}  // namespace desk16
