// RFL Test under a stream of random keys and clicks through the script driver, in the sanitized
// build: it must never crash, and test.ini afterwards is either as it was or a valid list of at
// most five names. The seed is printed; RFL_RANDOM_SEED=N plays a run again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "RflSession.h"

namespace desk16::testing {
namespace {

// Runs end early when the random input exits the program, so runs go on until this many
// inputs have been played.
constexpr int kInputsInAll = 3000;
constexpr int kInputsPerRun = 500;
constexpr int kMostRuns = 100;
constexpr int kInputsPerMark = 10;

const char* const kChords[] = {
    "alt+f",  "alt",   "f10",  "esc", "enter",     "space",  "tab",       "up",     "down",
    "left",   "right", "home", "end", "backspace", "delete", "alt+space", "alt+f4", "shift+tab",
    "ctrl+x", "a",     "b",    "o",   "n",         "s",      "p",         "x",      "c",
    "1",      "2",     "3",    "4",   "5",         "f1"};
const char* const kButtons[] = {"left", "right", "middle"};

std::string RandomInput(std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<size_t> chord(0, std::size(kChords) - 1);
  std::uniform_int_distribution<size_t> button(0, std::size(kButtons) - 1);
  std::uniform_int_distribution<int> x(0, 639), y(0, 479), small(0, 200);
  switch (kind(random)) {
    case 0:
    case 1:
      return "click " + std::to_string(x(random)) + " " + std::to_string(y(random)) + " " +
             kButtons[button(random)];
    case 2:
      // Most of what matters is near the menu bar and the note at the top left.
      return "click " + std::to_string(small(random)) + " " + std::to_string(small(random));
    case 3:
      return "dblclick " + std::to_string(x(random)) + " " + std::to_string(y(random));
    case 4:
      return "type ab.pas";
    default:
      return std::string("key ") + kChords[chord(random)];
  }
}

// "[MyFiles]" and File1..File5, each name at most 143 bytes, empty slots only after full ones.
void ExpectValidList(const std::string& profile) {
  std::istringstream lines(profile);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "[MyFiles]\r");
  bool emptySeen = false;
  for (int slot = 1; slot <= 5; ++slot) {
    ASSERT_TRUE(std::getline(lines, line)) << profile;
    std::string key = "File" + std::to_string(slot) + "=";
    ASSERT_EQ(line.rfind(key, 0), 0u) << profile;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    EXPECT_LE(value.size(), 143u);
    EXPECT_FALSE(emptySeen && !value.empty()) << "a name after an empty slot\n" << profile;
    emptySeen = emptySeen || value.empty();
  }
  EXPECT_FALSE(std::getline(lines, line)) << profile;
}

TEST(RflRandomInputTest, ThousandsOfRandomKeysAndClicksNeitherCrashNorSpoilTheProfile) {
  const char* given = std::getenv("RFL_RANDOM_SEED");
  unsigned seed = given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                                   : std::random_device()();
  std::printf("RflRandomInputTest seed %u (RFL_RANDOM_SEED=%u plays it again)\n", seed, seed);
  std::mt19937 random(seed);
  int played = 0;
  for (int run = 0; run < kMostRuns && played < kInputsInAll; ++run) {
    RflSession session;
    session.WriteProfile(ProfileText({"/data/a.pas", "/data/bb.pas", "/data/ccc.pas"}));
    std::optional<std::string> before = session.Profile();
    std::string script;
    for (int input = 0; input < kInputsPerRun; ++input) {
      script += RandomInput(random) + "\n";
      if (input % kInputsPerMark == 0) {
        script += "echo mark\n";
      }
    }
    Outcome outcome = session.Run(script);
    played += static_cast<int>(Occurrences(outcome.output, "mark\n")) * kInputsPerMark;
    ASSERT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 3)
        << "seed " << seed << " run " << run << ": exit "
        << (outcome.exitCode ? std::to_string(*outcome.exitCode) : "by a signal") << "\n"
        << outcome.errors;
    std::optional<std::string> after = session.Profile();
    ASSERT_TRUE(after);
    if (after != before) {
      ExpectValidList(*after);
    }
  }
  std::printf("RflRandomInputTest played about %d inputs\n", played);
  EXPECT_GE(played, kInputsInAll);
}

}  // namespace
}  // namespace desk16::testing
