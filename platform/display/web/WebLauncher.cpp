#include "platform/display/web/WebLauncher.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/display/OptionsParser.h"
#include "platform/display/PlatformOutput.h"
#include "platform/display/web/WebDisplay.h"
#include "platform/display/web/WebStorage.h"
#include "platform/kernel/ProcessOutput.h"
#include "platform/kernel/SystemDirectory.h"
#include "platform/user/Platform.h"
#include "platform/user/windows/SessionEnd.h"

// clang-format off
EM_JS(void, desk16_program_ended, (int exitCode), {
  if (Module.onProgramEnd)
    Module.onProgramEnd(exitCode);
});
// clang-format on

namespace desk16 {
namespace {

constexpr HINSTANCE kProgramInstance{1};

// The program's own end at once (the framework's error box): the page is told, and the
// program's stack goes.
void EndProcess(int exitCode) {
  ProcessOutput::Flush();
  desk16_program_ended(exitCode);
  emscripten_force_exit(exitCode);
}

void UseBrowserStorage(Platform& platform, const PlatformOptions& options) {
  if (options.systemDirectory) {
    SetSystemDirectory(*options.systemDirectory);
    return;
  }
  SetSystemDirectory(WebStorage::kDirectory);
  if (std::optional<std::string> failure = WebStorage::Load()) {
    PlatformOutput::Complain(*failure + "; the program's files last this session only");
    return;
  }
  platform.Profiles().SetAfterReplace(&WebStorage::Save);
}

}  // namespace

// The page passes options as a command line; a script or another display has no meaning there.
std::optional<PlatformOptions> WebLauncher::ReadOptions(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  try {
    PlatformOptions options = OptionsParser::Parse(arguments);
    if (options.scriptFile || options.display != DisplayChoice::Auto ||
        options.request != LaunchRequest::Run) {
      throw OptionsError(
          "the page runs the program on its canvas, with no script or other display");
    }
    return options;
  } catch (const std::runtime_error& error) {
    PlatformOutput::Complain(error.what());
    return std::nullopt;
  }
}

int WebLauncher::Run(int argc, char** argv, ProgramEntry program) {
  std::optional<PlatformOptions> options = ReadOptions(argc, argv);
  if (!options) {
    desk16_program_ended(kBadOptionExitCode);
    return kBadOptionExitCode;
  }
  // Both outlive the program's own objects: the window system keeps using them to the end.
  static WebDisplay display(options->screen.width, options->screen.height, options->scale);
  static Platform platform(PlatformSettings{&display, options->screen});
  UseBrowserStorage(platform, *options);
  if (chdir(kFilesDirectory) != 0) {
    PlatformOutput::Complain(std::string("no files embedded in ") + kFilesDirectory +
                             "; the program starts in /");
  }
  SessionEnd::SetProcessEnder(&EndProcess);
  int answer = program(kProgramInstance, SW_SHOWNORMAL);
  ProcessOutput::Flush();
  desk16_program_ended(answer);
  return answer;
}

}  // namespace desk16
