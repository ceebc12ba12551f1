#include "platform/display/launch/Launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/display/OptionsParser.h"
#include "platform/display/PlatformOutput.h"
#include "platform/display/PlatformScriptHost.h"
#include "platform/display/ScriptParser.h"
#include "platform/display/ScriptSource.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/display/record/NamedClick.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/kernel/ProcessOutput.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/SystemDirectory.h"
#include "platform/user/Platform.h"
#include "platform/user/windows/CreationFailure.h"
#include "platform/user/windows/FrameWidening.h"
#include "platform/user/windows/SessionEnd.h"

namespace desk16 {
namespace {

// The one program instance a desk16 process runs.
constexpr HINSTANCE kProgramInstance{1};

// The script of this session, so that a session ended after a failed command ends the process
// with the failed script's exit code.
const ScriptRunner* sessionScript = nullptr;

void EndProcess(int exitCode) {
  ProcessOutput::Flush();
  bool scriptFailed = sessionScript != nullptr && sessionScript->Failed();
  _exit(scriptFailed ? ScriptRunner::kFailedExitCode : exitCode);
}

std::string ProgramName(const char* path) {
  std::string name = path != nullptr ? path : "desk16";
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool HasVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// A display is reachable when the environment names one; SDL may still fail to open it.
bool DisplayReachable() {
  return HasVariable("DISPLAY") || HasVariable("WAYLAND_DISPLAY") || HasVariable("SDL_VIDEODRIVER");
}

// Answers an exit code when the command line ends the run before the program starts. A bad
// option is followed by the usage; a bad script only by its one line, which names the place.
std::optional<int> ReadCommandLine(int argc, char** argv, PlatformOptions& options,
                                   std::optional<Script>& script) {
  std::string programName = ProgramName(argc > 0 ? argv[0] : nullptr);
  std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  try {
    options = OptionsParser::Parse(arguments);
  } catch (const OptionsError& error) {
    PlatformOutput::Complain(error.what());
    std::fputs(OptionsParser::Usage(programName).c_str(), stderr);
    return Launcher::kBadOptionExitCode;
  }
  if (options.request == LaunchRequest::ShowHelp) {
    PlatformOutput::Print(OptionsParser::Usage(programName));
    return Launcher::kEndedExitCode;
  }
  if (options.request == LaunchRequest::ShowVersion) {
    PlatformOutput::Print(OptionsParser::VersionLine());
    return Launcher::kEndedExitCode;
  }
  try {
    if (options.scriptFile) {
      script = ScriptSource::Load(*options.scriptFile);
    }
  } catch (const std::runtime_error& error) {
    PlatformOutput::Complain(error.what());
    return Launcher::kBadOptionExitCode;
  }
  return std::nullopt;
}

bool WantsWindow(const PlatformOptions& options) {
  return options.display == DisplayChoice::Sdl ||
         (options.display == DisplayChoice::Auto && DisplayReachable());
}

std::string NoWindowLine(const DisplayStartError& error) {
  return std::string("no display could be opened (") + error.what() + ")";
}

std::string SdlFailureLine(const DisplayStartError& error) {
  return std::string("cannot start the SDL display: ") + error.what();
}

// --check: the display the run would use, on standard output, without starting the program.
int CheckStart(const PlatformOptions& options) {
  if (!WantsWindow(options)) {
    PlatformOutput::Print("headless\n");
    return Launcher::kEndedExitCode;
  }
  try {
    SdlDisplay::Probe();
  } catch (const DisplayStartError& error) {
    if (options.display == DisplayChoice::Sdl) {
      PlatformOutput::Complain(SdlFailureLine(error));
      return Launcher::kDisplayFailedExitCode;
    }
    PlatformOutput::Print("headless: " + NoWindowLine(error) + "\n");
    return Launcher::kEndedExitCode;
  }
  PlatformOutput::Print("sdl\n");
  return Launcher::kEndedExitCode;
}

std::unique_ptr<ScriptRunner> MakeRunner(const std::optional<Script>& script, ScriptHost& host) {
  auto runner = std::make_unique<ScriptRunner>(script ? *script : Script{}, host);
  sessionScript = runner.get();
  return runner;
}

std::unique_ptr<DisplayBackend> OpenSdl(const PlatformOptions& options,
                                        const std::optional<Script>& script, ScriptHost& host) {
  return std::make_unique<SdlDisplay>(
      options.screen.width, options.screen.height, options.scale,
      script ? MakeRunner(script, host) : nullptr,
      options.paceMilliseconds.value_or(ScriptRunner::kInputCommandMilliseconds));
}

// Null when the display cannot start; the reason has been given. When --display=auto finds a
// display named that cannot be opened, the run goes on headless, and says so.
std::unique_ptr<DisplayBackend> OpenDisplay(const PlatformOptions& options,
                                            const std::optional<Script>& script, ScriptHost& host) {
  if (WantsWindow(options)) {
    try {
      return OpenSdl(options, script, host);
    } catch (const DisplayStartError& error) {
      sessionScript = nullptr;
      if (options.display == DisplayChoice::Sdl) {
        PlatformOutput::Complain(SdlFailureLine(error));
        return nullptr;
      }
      PlatformOutput::Complain(NoWindowLine(error) + "; running headless");
    }
  }
  return std::make_unique<HeadlessDisplay>(MakeRunner(script, host));
}

// Answers an exit code when --record cannot be honoured: no real window, or no file.
std::optional<int> StartRecording(const PlatformOptions& options, DisplayBackend& display) {
  if (!options.recordFile) {
    return std::nullopt;
  }
  std::error_code unknown;
  if (options.scriptFile &&
      std::filesystem::equivalent(*options.scriptFile, *options.recordFile, unknown)) {
    PlatformOutput::Complain("--record would write over the script the run plays, " +
                             *options.scriptFile);
    return Launcher::kBadOptionExitCode;
  }
  auto* sdl = dynamic_cast<SdlDisplay*>(&display);
  if (sdl == nullptr) {
    PlatformOutput::Complain(
        "--record records the input of a real window, and there is no "
        "display to show one");
    return Launcher::kDisplayFailedExitCode;
  }
  try {
    sdl->Record(std::make_unique<InputRecorder>(
        *options.recordFile, options.screen.width, options.screen.height,
        [] { return static_cast<uint32_t>(GetTickCount()); }, &NamedClick::LineAt));
  } catch (const std::runtime_error& error) {
    PlatformOutput::Complain(error.what());
    return Launcher::kBadOptionExitCode;
  }
  return std::nullopt;
}

}  // namespace

int Launcher::Run(int argc, char** argv, ProgramEntry program) {
  ProfileFile::IgnoreFileSizeSignal();
  PlatformOptions options;
  std::optional<Script> script;
  if (std::optional<int> exitCode = ReadCommandLine(argc, argv, options, script)) {
    return *exitCode;
  }
  if (options.request == LaunchRequest::CheckStart) {
    return CheckStart(options);
  }
  // All three outlive the program's own objects: the window system keeps using them to the end.
  // The display is never closed: the host frees its window when the process ends, whereas
  // closing SDL at exit races its second X connection, whose wake-up message for a window
  // just destroyed makes Xlib end the process with 1 (BadWindow).
  static PlatformScriptHost host;
  static DisplayBackend* display = OpenDisplay(options, script, host).release();
  if (display == nullptr) {
    return kDisplayFailedExitCode;
  }
  if (std::optional<int> exitCode = StartRecording(options, *display)) {
    return *exitCode;
  }
  static Platform platform(PlatformSettings{display, options.screen});
  if (options.systemDirectory) {
    SetSystemDirectory(*options.systemDirectory);
  }
  SessionEnd::SetProcessEnder(&EndProcess);
  CreationFailure::ArmFromEnvironment();
  FrameWidening::ArmFromEnvironment();
  int answer = program(kProgramInstance, SW_SHOWNORMAL);
  ProcessOutput::Flush();
  return answer;
}

}  // namespace desk16
