// Kills a profile writer with SIGKILL at random instants and checks what it leaves: the file
// always holds exactly one complete generation, never an older one than the writer last
// reported written, and nothing beside it but at most the one temporary file that the next
// writer replaces.
//
// Usage: profile_kill_trials [TRIALS] [SEED]   (default 40 trials, a seed from the clock)
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/kernel/ProfileFile.h"

namespace {

constexpr char kSection[] = "Trial";
constexpr int kFixedKeys = 100;
constexpr size_t kPadding = 4000;
// Long enough for several writes, each flushed to disk, to start and end.
constexpr int kLongestLifeMicroseconds = 20000;

std::string GenerationValue(long generation) {
  std::string mark = "G" + std::to_string(generation);
  return mark + "-" + std::string(kPadding, 'x') + "-" + mark;
}

std::string FixedValue(int key) {
  return "fixed " + std::to_string(key) + " " + std::string(100, 'f');
}

[[noreturn]] void Fail(const std::string& problem) {
  std::fprintf(stderr, "profile_kill_trials: %s\n", problem.c_str());
  std::exit(1);
}

std::string Read(const std::string& profile, const std::string& key, size_t size) {
  std::vector<char> value(size);
  GetPrivateProfileString(kSection, key.c_str(), "(missing)", value.data(),
                          static_cast<INT>(value.size()), profile.c_str());
  return value.data();
}

// The generation the file holds, after checking that it is whole and the other keys intact.
long CheckedGeneration(const std::string& profile) {
  std::string value = Read(profile, "Generation", kPadding + 64);
  size_t dash = value.find('-');
  if (value.size() < 2 || value[0] != 'G' || dash == std::string::npos ||
      value != GenerationValue(std::strtol(value.c_str() + 1, nullptr, 10))) {
    Fail("the generation is torn: " + value.substr(0, 40));
  }
  for (int key = 0; key < kFixedKeys; ++key) {
    if (Read(profile, "Fixed" + std::to_string(key), 256) != FixedValue(key)) {
      Fail("key Fixed" + std::to_string(key) + " changed");
    }
  }
  return std::strtol(value.c_str() + 1, nullptr, 10);
}

// Writes generation after generation, reporting each one written on the pipe.
[[noreturn]] void Writer(const std::string& profile, long generation, int report) {
  for (;;) {
    ++generation;
    std::string value = GenerationValue(generation);
    if (WritePrivateProfileString(kSection, "Generation", value.c_str(), profile.c_str()) != TRUE) {
      _exit(3);
    }
    if (write(report, &generation, sizeof generation) != sizeof generation) {
      _exit(4);
    }
  }
}

// The highest generation the writer reported before it died.
long LastReported(int report, long start) {
  long last = start;
  long generation = 0;
  while (read(report, &generation, sizeof generation) == sizeof generation) {
    last = generation;
  }
  return last;
}

// Whether a temporary file was left; fails on anything else beside the profile.
bool CheckDirectory(const std::string& directory, const std::string& profile) {
  std::string temporary = desk16::ProfileFile::TemporaryPath(profile);
  bool leftTemporary = false;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path() == temporary) {
      leftTemporary = true;
    } else if (entry.path() != profile) {
      Fail("a file beside the profile: " + entry.path().string());
    }
  }
  return leftTemporary;
}

// One writer, killed after a random time; answers whether it left a temporary file.
bool RunTrial(const std::string& directory, const std::string& profile, long& generation,
              std::mt19937& random) {
  int report[2];
  if (pipe(report) != 0) {
    Fail("cannot make a pipe");
  }
  pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    Writer(profile, generation, report[1]);
  }
  close(report[1]);
  std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
  std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status)) {
    Fail("the writer ended by itself with " + std::to_string(WEXITSTATUS(status)));
  }
  long reported = LastReported(report[0], generation);
  close(report[0]);
  long found = CheckedGeneration(profile);
  if (found != reported && found != reported + 1) {
    Fail("generation " + std::to_string(found) + " after " + std::to_string(reported) +
         " was reported written");
  }
  generation = found;
  return CheckDirectory(directory, profile);
}

void Prepare(const std::string& profile) {
  for (int key = 0; key < kFixedKeys; ++key) {
    std::string name = "Fixed" + std::to_string(key);
    WritePrivateProfileString(kSection, name.c_str(), FixedValue(key).c_str(), profile.c_str());
  }
  WritePrivateProfileString(kSection, "Generation", GenerationValue(0).c_str(), profile.c_str());
}

}  // namespace

int main(int argumentCount, char** arguments) {
  long trials = argumentCount > 1 ? std::strtol(arguments[1], nullptr, 10) : 40;
  unsigned seed = argumentCount > 2 ? static_cast<unsigned>(std::strtoul(arguments[2], nullptr, 10))
                                    : static_cast<unsigned>(std::random_device()());
  std::mt19937 random(seed);
  std::string directory = (std::filesystem::temp_directory_path() / "desk16-trials-XXXXXX");
  if (mkdtemp(directory.data()) == nullptr) {
    Fail("cannot make a scratch directory");
  }
  std::string profile = directory + "/trial.ini";
  Prepare(profile);
  long generation = 0;
  long leftTemporary = 0;
  for (long trial = 0; trial < trials; ++trial) {
    leftTemporary += RunTrial(directory, profile, generation, random) ? 1 : 0;
  }
  // The next write replaces whatever the last kill left.
  WritePrivateProfileString(kSection, "Generation", GenerationValue(generation + 1).c_str(),
                            profile.c_str());
  bool debris = CheckDirectory(directory, profile);
  std::filesystem::remove_all(directory);
  if (debris) {
    Fail("the temporary file outlived the next write");
  }
  std::printf(
      "%ld trials (seed %u): one whole generation each time, %ld generations written, "
      "%ld kills left the temporary file for the next writer\n",
      trials, seed, generation, leftTemporary);
  return 0;
}
