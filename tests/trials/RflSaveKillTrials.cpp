// Kills RFL Test with SIGKILL at random instants of its save at Exit and checks what it leaves:
// test.ini holds the old list or the new one, never a mix, and once the next run has read it
// nothing else lies beside it. The save lasts milliseconds, so the kills are aimed at it: the
// profile store's test marks (DESK16_PROFILE_MARKS) tell when its first write starts, and each
// kill falls at a random instant of the save's shortest length in runs left alone (from its
// first write to its last disk write), measured before the first kill and again every few kills.
// A kill after which the run had made as many disk writes as a whole save came too late to
// count. Measuring to the last disk write keeps the trial able to fail: a save written key by
// key makes one disk write per key, and kills between them leave mixed lists.
//
// Usage: rfl_save_kill_trials [TRIALS] [SEED] [LEAST_SHARE_INSIDE_PERCENT]
//        (default 30 trials, a seed from the clock, at least 50 % of the kills inside the save)
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

using desk16::testing::ChildProcess;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kPatience(60000);
constexpr int kCalibrationRuns = 5;
// The disk's flushes take longer or shorter as the machine's load changes: the save is measured
// again after this many kills.
constexpr long kKillsPerCalibration = 20;
// The scenario of the headless demonstration: open two files, choose one, close its note, Exit.
constexpr char kScenario[] =
    "key alt+f o\ntype first.pas\nkey enter\nkey alt+f o\ntype second.pas\nkey enter\n"
    "key alt+f 1\nkey space\nkey alt+f x\n";

[[noreturn]] void Fail(const std::string& problem) {
  std::fprintf(stderr, "rfl_save_kill_trials: %s\n", problem.c_str());
  std::exit(1);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The working directory of the runs: two files to open, a system directory with a full list.
class Workspace {
 public:
  Workspace() {
    std::string pattern = std::filesystem::temp_directory_path() / "rfl-kills-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      Fail("cannot make a scratch directory");
    }
    root_ = pattern;
    std::filesystem::create_directory(root_ / "system");
    WriteFile(root_ / "first.pas", "");
    WriteFile(root_ / "second.pas", "");
    WriteFile(root_ / "run.script", kScenario);
    oldList_ = "[MyFiles]\r\n";
    for (int slot = 1; slot <= 5; ++slot) {
      oldList_ += "File" + std::to_string(slot) + "=" + (root_ / "old").string() +
                  std::to_string(slot) + ".pas\r\n";
    }
  }
  ~Workspace() { std::filesystem::remove_all(root_); }

  std::filesystem::path Profile() const { return root_ / "system" / "test.ini"; }
  const std::string& OldList() const { return oldList_; }
  void RestoreOldList() const { WriteFile(Profile(), oldList_); }

  // RFL Test in the workspace, headless, on the scenario or (bare) on no script at all.
  ChildProcess::Options Run(bool bare, int marks) const {
    ChildProcess::Options options;
    options.arguments = {RFL_TEST_PROGRAM, "--display=headless",
                         "--system-dir=" + (root_ / "system").string()};
    if (!bare) {
      options.arguments.push_back("--script=" + (root_ / "run.script").string());
    }
    if (marks >= 0) {
      options.setEnvironment["DESK16_PROFILE_MARKS"] = std::to_string(marks);
    }
    options.workingDirectory = root_;
    return options;
  }

  // The names beside test.ini in the system directory.
  std::vector<std::string> Debris() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "system")) {
      if (entry.path() != Profile()) {
        names.push_back(entry.path().filename());
      }
    }
    return names;
  }

 private:
  std::filesystem::path root_;
  std::string oldList_;
};

// The read end of a pipe whose write end the program inherits for its marks.
class MarkPipe {
 public:
  MarkPipe() {
    if (pipe(ends_) != 0) {
      Fail("cannot make a pipe");
    }
    fcntl(ends_[0], F_SETFD, FD_CLOEXEC);
  }
  ~MarkPipe() {
    CloseWriteEnd();
    close(ends_[0]);
  }
  int WriteEnd() const { return ends_[1]; }
  // Once the program holds its copy, so that the end of the program ends the marks.
  void CloseWriteEnd() {
    if (ends_[1] >= 0) {
      close(ends_[1]);
      ends_[1] = -1;
    }
  }
  // Waits for the next mark; 0 once the program is gone.
  char Next() const {
    char mark = 0;
    return read(ends_[0], &mark, 1) == 1 ? mark : 0;
  }
  // Every mark still to come, until the program is gone.
  std::string Rest() const {
    std::string marks;
    for (char mark = Next(); mark != 0; mark = Next()) {
      marks += mark;
    }
    return marks;
  }

 private:
  int ends_[2] = {-1, -1};
};

// One run of the scenario on the old list, with marks, from the moment its save starts.
class SavingRun {
 public:
  explicit SavingRun(const Workspace& workspace)
      : program_(OnTheOldList(workspace, marks_.WriteEnd())) {
    marks_.CloseWriteEnd();
    for (char mark = marks_.Next(); mark != 'w'; mark = marks_.Next()) {
      if (mark == 0) {
        Fail("the program ended without saving");
      }
    }
  }

  ChildProcess& Program() { return program_; }
  const MarkPipe& Marks() const { return marks_; }

 private:
  static ChildProcess::Options OnTheOldList(const Workspace& workspace, int marks) {
    workspace.RestoreOldList();
    return workspace.Run(false, marks);
  }

  MarkPipe marks_;
  ChildProcess program_;
};

// The save as runs left alone make it.
struct Save {
  // The shortest time from its first write to the end of its last disk write.
  std::chrono::microseconds span{};
  // How many disk writes it makes (one when its writes are grouped).
  long diskWrites = 0;
  // The list it leaves, which every kill must leave if not the old one.
  std::string newList;
};

long DiskWrites(const std::string& marks) {
  return static_cast<long>(std::count(marks.begin(), marks.end(), 'e'));
}

Save MeasureSave(const Workspace& workspace) {
  Save save;
  std::vector<std::chrono::microseconds> spans;
  for (int calibration = 0; calibration < kCalibrationRuns; ++calibration) {
    SavingRun run(workspace);
    Clock::time_point start = Clock::now();
    Clock::time_point lastDiskWrite = start;
    long diskWrites = 0;
    for (char mark = run.Marks().Next(); mark != 0; mark = run.Marks().Next()) {
      if (mark == 'e') {
        lastDiskWrite = Clock::now();
        ++diskWrites;
      }
    }
    if (diskWrites == 0) {
      Fail("the save never reached the disk");
    }
    spans.push_back(std::chrono::duration_cast<std::chrono::microseconds>(lastDiskWrite - start));
    save.diskWrites = diskWrites;
    if (run.Program().Wait(kPatience) != 0) {
      Fail("the program did not end with 0: " + run.Program().Errors());
    }
    save.newList = ReadFile(workspace.Profile());
  }
  if (save.newList == workspace.OldList()) {
    Fail("the scenario leaves the list as it was");
  }
  // The shortest: a kill within it falls inside every save as long.
  save.span = *std::min_element(spans.begin(), spans.end());
  return save;
}

struct Tally {
  long kills = 0;
  long inside = 0;
  long oldLists = 0;
  long newLists = 0;
  long mixed = 0;
  long debris = 0;
};

// One run killed during its save, then one bare run that reads the list and writes nothing.
void RunTrial(const Workspace& workspace, const Save& save, std::mt19937& random, Tally& tally) {
  {
    SavingRun run(workspace);
    std::uniform_int_distribution<long> instant(0, save.span.count());
    // Waiting by the clock: a sleep this short would oversleep by a good part of the save.
    Clock::time_point kill = Clock::now() + std::chrono::microseconds(instant(random));
    while (Clock::now() < kill) {
    }
    run.Program().Signal(SIGKILL);
    run.Program().Wait(kPatience);
    ++tally.kills;
    tally.inside += DiskWrites(run.Marks().Rest()) < save.diskWrites ? 1 : 0;
  }
  std::string left = ReadFile(workspace.Profile());
  if (left == workspace.OldList()) {
    ++tally.oldLists;
  } else if (left == save.newList) {
    ++tally.newLists;
  } else {
    ++tally.mixed;
    std::fprintf(stderr, "rfl_save_kill_trials: a mixed list:\n%s\n", left.c_str());
  }
  if (ChildProcess::Run(workspace.Run(true, -1), kPatience) != 0) {
    Fail("the next run did not end with 0");
  }
  tally.debris += workspace.Debris().empty() ? 0 : 1;
  if (ReadFile(workspace.Profile()) != left) {
    Fail("the next run changed the list");
  }
}

}  // namespace

int main(int argumentCount, char** arguments) {
  long trials = argumentCount > 1 ? std::strtol(arguments[1], nullptr, 10) : 30;
  unsigned seed = argumentCount > 2 ? static_cast<unsigned>(std::strtoul(arguments[2], nullptr, 10))
                                    : static_cast<unsigned>(std::random_device()());
  long leastShare = argumentCount > 3 ? std::strtol(arguments[3], nullptr, 10) : 50;
  std::mt19937 random(seed);
  Workspace workspace;
  Save save;
  std::chrono::microseconds shortest = std::chrono::microseconds::max();
  Tally tally;
  for (long trial = 0; trial < trials; ++trial) {
    if (trial % kKillsPerCalibration == 0) {
      save = MeasureSave(workspace);
      shortest = std::min(shortest, save.span);
    }
    RunTrial(workspace, save, random, tally);
  }
  long share = tally.kills > 0 ? tally.inside * 100 / tally.kills : 0;
  std::printf(
      "%ld kills (seed %u, shortest save %lld us): %ld inside the save (%ld %%), old list %ld, new "
      "list %ld, mixed lists %ld, temporary files left after the next run %ld\n",
      tally.kills, seed, static_cast<long long>(shortest.count()), tally.inside, share,
      tally.oldLists, tally.newLists, tally.mixed, tally.debris);
  if (tally.mixed > 0 || tally.debris > 0) {
    Fail("a kill left a mixed list or a temporary file");
  }
  if (share < leastShare) {
    Fail("too few kills landed inside the save to tell anything");
  }
  return 0;
}
