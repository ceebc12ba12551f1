#include "platform/display/OptionsParser.h"

#include <charconv>

namespace desk16 {
namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// from_chars takes no leading blank or plus sign and stops at the first character that is not a
// digit, so the end must be compared too. With a range of 1 to 8, "8" passes, while "9", "-1",
// "+2", "2x" and an empty text all throw.
int ParseWhole(std::string_view text, int smallest, int largest, std::string_view option) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < smallest ||
      value > largest) {
    throw OptionsError(std::string(option) + " wants a whole number from " +
                       std::to_string(smallest) + " to " + std::to_string(largest) + ", not " +
                       Quoted(text));
  }
  return value;
}

DisplayChoice ParseDisplay(std::string_view value) {
  if (value == "auto") {
    return DisplayChoice::Auto;
  }
  if (value == "sdl") {
    return DisplayChoice::Sdl;
  }
  if (value == "headless") {
    return DisplayChoice::Headless;
  }
  throw OptionsError("--display is auto, sdl or headless, not " + Quoted(value));
}

// The split is at the first lower-case x: "640x480x2" leaves "480x2" as the height and "x480"
// leaves an empty width, and ParseWhole refuses both.
void ParseScreen(std::string_view value, PlatformOptions& options) {
  size_t times = value.find('x');
  if (times == std::string_view::npos) {
    throw OptionsError("--screen wants WIDTHxHEIGHT, e.g. 640x480, not " + Quoted(value));
  }
  options.screen.width = ParseWhole(value.substr(0, times), OptionsParser::kSmallestScreenSide,
                                    OptionsParser::kLargestScreenSide, "--screen's width");
  options.screen.height = ParseWhole(value.substr(times + 1), OptionsParser::kSmallestScreenSide,
                                     OptionsParser::kLargestScreenSide, "--screen's height");
}

// Catches "--script=", which has its equals sign but nothing after it. Stored as it is, the empty
// string would still make the optional count as set.
std::string NonEmpty(std::string_view value, std::string_view option) {
  if (value.empty()) {
    throw OptionsError(std::string(option) + " needs a value");
  }
  return std::string(value);
}

}  // namespace

PlatformOptions OptionsParser::Parse(std::span<const std::string_view> arguments) {
  PlatformOptions options;
  for (std::string_view argument : arguments) {
    ParseOne(argument, options);
  }
  if (options.recordFile && options.display == DisplayChoice::Headless) {
    throw OptionsError(
        "--record records the input of a real window; it needs --display=sdl or "
        "auto");
  }
  return options;
}

void OptionsParser::ParseOne(std::string_view argument, PlatformOptions& options) {
  if (argument == "--help") {
    options.request = LaunchRequest::ShowHelp;
    return;
  }
  if (argument == "--version") {
    options.request = LaunchRequest::ShowVersion;
    return;
  }
  if (argument == "--check") {
    options.request = LaunchRequest::CheckStart;
    return;
  }
  if (!argument.starts_with("--")) {
    throw OptionsError("unexpected argument " + Quoted(argument) +
                       " (the program takes no arguments of its own)");
  }
  size_t equals = argument.find('=');
  std::string_view name = argument.substr(0, equals);
  if (equals == std::string_view::npos) {
    bool known = name == "--display" || name == "--script" || name == "--screen" ||
                 name == "--scale" || name == "--pace" || name == "--system-dir" ||
                 name == "--record";
    throw OptionsError(known ? "option " + std::string(name) +
                                   " needs a value: " + std::string(name) + "=VALUE"
                             : "unknown option " + Quoted(argument));
  }
  std::string_view value = argument.substr(equals + 1);
  if (name == "--display") {
    options.display = ParseDisplay(value);
  } else if (name == "--script") {
    options.scriptFile = NonEmpty(value, name);
  } else if (name == "--screen") {
    ParseScreen(value, options);
  } else if (name == "--scale") {
    options.scale = ParseWhole(value, 1, kLargestScale, name);
  } else if (name == "--pace") {
    options.paceMilliseconds = ParseWhole(value, 0, kLongestPace, name);
  } else if (name == "--system-dir") {
    options.systemDirectory = NonEmpty(value, name);
  } else if (name == "--record") {
    options.recordFile = NonEmpty(value, name);
  } else {
    throw OptionsError("unknown option " + Quoted(argument));
  }
}

std::string OptionsParser::Usage(std::string_view programName) {
  return "usage: " + std::string(programName) +
         " [OPTION]...\n"
         "Runs the program on the desk16 window system.\n"
         "\n"
         "  --display=auto|sdl|headless  where to show it; auto (the default) picks an SDL\n"
         "                               window when a display is reachable, else headless\n"
         "  --script=FILE                drive the program from FILE (- for standard input)\n"
         "  --screen=WxH                 screen size in pixels (default " +
         std::to_string(kDefaultScreenWidth) + "x" + std::to_string(kDefaultScreenHeight) +
         ")\n"
         "  --scale=N                    SDL only: show each screen pixel as NxN (default 1)\n"
         "  --pace=MS                    SDL only: a script's input command waits MS real\n"
         "                               milliseconds (default 1000); the window system's\n"
         "                               clock still advances 1000 per input command\n"
         "  --system-dir=DIR             the window system's own directory, where profile\n"
         "                               files named without a directory live (default\n"
         "                               $XDG_CONFIG_HOME/desk16, else ~/.config/desk16)\n"
         "  --check                      read the options and the script and try the display,\n"
         "                               then exit without starting the program; prints the\n"
         "                               display it would use: sdl, or headless (with why,\n"
         "                               when --display=auto found no display to open)\n"
         "  --record=FILE                write the input of a run in a real window to FILE\n"
         "                               as a script, line by line as it happens\n"
         "  --help                       show this help and exit\n"
         "  --version                    show the version and exit\n"
         "\n"
         "Exit status: 0 when the program or the session ended, 1 when the display cannot\n"
         "start or a script command failed, 2 for a bad option or script line, 3 when a\n"
         "window refused the end of a script's session, 4 when the program ended through\n"
         "the framework's error box or could not make its main window.\n";
}

std::string OptionsParser::VersionLine() {
  return std::string("desk16 ") + DESK16_VERSION + "\n";
}

}  // namespace desk16
