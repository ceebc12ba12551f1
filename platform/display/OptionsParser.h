// desk16's own command line: the options it takes before it starts the program, which has none.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/gdi/ScreenSize.h"

namespace desk16 {

enum class DisplayChoice { Auto, Sdl, Headless };
// CheckStart reads the options and the script and tries the display, then ends the run: it tells
// whether and where the program would start, without starting it.
enum class LaunchRequest { Run, CheckStart, ShowHelp, ShowVersion };

struct PlatformOptions {
  LaunchRequest request = LaunchRequest::Run;
  DisplayChoice display = DisplayChoice::Auto;
  std::optional<std::string> scriptFile;  // "-" is standard input
  ScreenSize screen;
  int scale = 1;
  // In a window, the real time a script's input command waits before its input; the platform's
  // clock still advances a whole input command's time meanwhile.
  std::optional<uint32_t> paceMilliseconds;
  std::optional<std::string> systemDirectory;
  std::optional<std::string> recordFile;  // where the input of a run in a real window goes
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OptionsParser {
 public:
  static constexpr int kSmallestScreenSide = 64;
  static constexpr int kLargestScreenSide = 4096;
  static constexpr int kLargestScale = 8;
  static constexpr int kLongestPace = 60 * 1000;

  // The arguments after the program name. Throws OptionsError with one line saying what is wrong.
  static PlatformOptions Parse(std::span<const std::string_view> arguments);
  static std::string Usage(std::string_view programName);
  static std::string VersionLine();

 private:
  static void ParseOne(std::string_view argument, PlatformOptions& options);
};

}  // namespace desk16
