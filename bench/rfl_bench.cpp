// RFL Test as a whole, each iteration a fresh process: --version and a bare start that ends at
// once against a whole headless scenario (start, open two files, choose one, close its note,
// exit, saving the list in one replace), and, with an X display, the CPU the program spends
// idle while its note is shown in a real SDL window.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Finished {
  int status = -1;
  double cpuSeconds = 0;
  long peakKibibytes = 0;
};

class Workspace {
 public:
  Workspace() {
    std::string pattern = std::filesystem::temp_directory_path() / "rfl-bench-XXXXXX";
    directory_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    std::filesystem::create_directory(directory_ / "system");
  }
  ~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(directory_ / name, std::ios::binary) << text;
    return directory_ / name;
  }
  std::string SystemDirectory() const { return directory_ / "system"; }
  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs RFL Test in the workspace with desk16's options and waits for it.
Finished RunProgram(const Workspace& workspace, std::vector<std::string> options) {
  std::vector<std::string> arguments = {RFL_TEST_PROGRAM};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back("--system-dir=" + workspace.SystemDirectory());
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, workspace.Directory().c_str());
  pid_t child = -1;
  Finished finished;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    rusage usage{};
    wait4(child, &finished.status, 0, &usage);
    finished.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    finished.peakKibibytes = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return finished;
}

void RunScriptEachIteration(benchmark::State& state, const std::string& script) {
  Workspace workspace;
  std::string path = workspace.Write("run.script", script);
  long peak = 0;
  for (auto _ : state) {
    std::filesystem::remove(workspace.SystemDirectory() + "/test.ini");
    Finished finished = RunProgram(workspace, {"--display=headless", "--script=" + path});
    if (finished.status != 0) {
      state.SkipWithError("RFL Test did not end with 0");
      return;
    }
    peak = std::max(peak, finished.peakKibibytes);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

// Only desk16's own start and end: no platform, no program.
void BM_Version(benchmark::State& state) {
  Workspace workspace;
  for (auto _ : state) {
    if (RunProgram(workspace, {"--version"}).status != 0) {
      state.SkipWithError("--version did not end with 0");
      return;
    }
  }
}
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareStart(benchmark::State& state) {
  RunScriptEachIteration(state, "");
}
BENCHMARK(BM_BareStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessScenario(benchmark::State& state) {
  RunScriptEachIteration(state,
                         "key alt+f o\ntype first.pas\nkey enter\n"
                         "key alt+f o\ntype second.pas\nkey enter\n"
                         "key alt+f 1\nkey space\nkey alt+f x\n");
}
BENCHMARK(BM_HeadlessScenario)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU a run spends in a real-time wait with the note shown, less that of the same run
// without the wait, per second waited: what the program costs while it sits idle.
void BM_IdleCpuWithNoteShown(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs an X display (run under xvfb-run -a)");
    return;
  }
  Workspace workspace;
  std::string profile = "[MyFiles]\r\nFile1=/data/a.pas\r\n";
  constexpr int kIdleMilliseconds = 2000;
  std::string quick = workspace.Write("quick.script", "key alt+f 1\n");
  std::string idle = workspace.Write(
      "idle.script", "key alt+f 1\nwait " + std::to_string(kIdleMilliseconds) + "\n");
  double share = 0;
  for (auto _ : state) {
    workspace.Write("system/test.ini", profile);
    Finished withoutWait = RunProgram(workspace, {"--display=sdl", "--script=" + quick});
    workspace.Write("system/test.ini", profile);
    Finished withWait = RunProgram(workspace, {"--display=sdl", "--script=" + idle});
    share = (withWait.cpuSeconds - withoutWait.cpuSeconds) / (kIdleMilliseconds / 1000.0);
  }
  state.counters["idle_cpu_percent"] = std::max(share, 0.0) * 100.0;
}
BENCHMARK(BM_IdleCpuWithNoteShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
