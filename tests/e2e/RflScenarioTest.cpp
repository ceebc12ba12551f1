// RFL Test driven headless by scripts, as a user drives it: each scenario is a script with the
// profile it starts from, what `dump menu` and `dump windows` must print, the exit code and the
// bytes test.ini must hold afterwards. "{dir}" stands for the directory the program runs in,
// which the File Open dialog lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "PngImage.h"
#include "RflSession.h"

namespace desk16::testing {
namespace {

// A point of the desktop on the default 640x480 screen, beside the main window at 0,0,480,360.
constexpr const char* kOnDesktop = "600 420";

const std::string kA = "/data/a.pas";
const std::string kB = "/data/bb.pas";
const std::string kC = "/data/ccc.pas";

// What stays in the file when the program must not write.
constexpr const char* kUnchanged = "\x01unchanged";

struct Scenario {
  std::string name = {};
  std::vector<std::string> profileBefore = {};  // names in test.ini before the run; none: no file
  std::vector<std::string> files = {};          // empty files made in {dir} before the run
  std::string script = {};
  std::vector<std::string> output = {};  // in order
  std::vector<std::string> absent = {};  // nowhere in the output
  std::string profileAfter = {};         // the bytes of test.ini, or kUnchanged
  int exitCode = 0;
  std::map<std::string, std::string> environment = {};
  // More to check on the outcome, for the scenarios that look at geometry.
  std::function<void(const Outcome&)> check = {};
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

std::string Open(const std::string& name) {
  return "key alt+f o\ntype " + name + "\nkey enter\n";
}

const std::string kExit = "key alt+f x\n";

std::string NoteAfter(const std::string& input) {
  return "key alt+f 1\ndump windows\n" + input + "\necho after\ndump windows\ndump menu\n" + kExit;
}

// A press while the note is shown closes it and does nothing else: no menu opens, the window
// stays, the list is as the choice left it.
Scenario Dismissal(const std::string& name, const std::string& input) {
  return Scenario{.name = name,
                  .profileBefore = {kA, kB},
                  .script = NoteAfter(input),
                  .output = {"class=SPOPUP", "after\n", "visible active focus text=\"RFL Test\"\n",
                             FileMenuDump({kB})},
                  .absent = {"open ", "class=Desk16Menu"},
                  .profileAfter = ProfileText({kB}),
                  .check = [](const Outcome& outcome) {
                    std::string afterPress = outcome.output.substr(outcome.output.find("after\n"));
                    EXPECT_EQ(afterPress.find("SPOPUP"), std::string::npos) << afterPress;
                  }};
}

const std::vector<std::string> kFive = {"/data/v.pas", "/data/w.pas", "/data/x.pas", "/data/y.pas",
                                        "/data/z.pas"};

// Chooses items 5, 4, ... 1 in turn, each from the list the one before left: every one of the
// five recent-file commands shows its note and takes its own entry off.
Scenario EachOfTheFiveCommandsChoosesItsOwnEntry() {
  Scenario scenario{.name = "EachOfTheFiveCommandsChoosesItsOwnEntry",
                    .profileBefore = kFive,
                    .profileAfter = ProfileText({})};
  std::vector<std::string> left = kFive;
  while (!left.empty()) {
    scenario.script +=
        "key alt+f " + std::to_string(left.size()) + "\ndump windows\nkey space\ndump menu\n";
    left.pop_back();
    scenario.output.push_back("class=SPOPUP");
    scenario.output.push_back(FileMenuDump(left));
  }
  scenario.script += kExit;
  return scenario;
}

Scenario ExitBy(const std::string& name, const std::string& input) {
  return Scenario{.name = name,
                  .profileBefore = {kA},
                  .script = Open("new.pas") + input + "\necho never\n",
                  .absent = {"never"},
                  .profileAfter = ProfileText({"{dir}/new.pas", kA})};
}

std::vector<Scenario> Scenarios() {
  return {
      {.name = "FirstRunSavesTheTwoFilesOpened",
       .script = "dump menu\n" + Open("first.pas") + Open("second.pas") + "dump menu\n" + kExit,
       .output = {FileMenuDump({}), FileMenuDump({"{dir}/second.pas", "{dir}/first.pas"})},
       // A profile file the program makes has the lines of this system: LF.
       .profileAfter = ProfileText({"{dir}/second.pas", "{dir}/first.pas"}, "\n")},
      {.name = "TheFirstOpenListsThePasFilesOfTheDirectoryTheProgramStartedIn",
       .files = {"listed.pas", "other.txt"},
       .script = "key alt+f o\nkey alt+f down\ndump windows\nkey enter\ndump menu\n" + kExit,
       .output = {"text=\"{dir}\"", "text=\"listed.pas\"", FileMenuDump({"{dir}/listed.pas"})},
       .absent = {"other.txt"},
       .profileAfter = ProfileText({"{dir}/listed.pas"}, "\n")},
      {.name = "ALaterOpenStartsInTheLastChosenFilesDirectoryWithItsName",
       .files = {"sub/x.pas", "sub/y.pas"},
       .script = Open("sub/x.pas") + "key alt+f o\ndump windows\nkey esc\n" + kExit,
       .output = {"text=\"{dir}/sub\"", "text=\"x.pas\""},
       .profileAfter = ProfileText({"{dir}/sub/x.pas"}, "\n")},
      {.name = "SecondRunShowsTheStoredFilesAtOnce",
       .profileBefore = {kA, kB},
       .script = "dump menu\n" + kExit,
       .output = {FileMenuDump({kA, kB})},
       .profileAfter = ProfileText({kA, kB})},
      {.name = "CancelChangesNeitherListNorMenuNorTheNameBuffer",
       .profileBefore = {kA},
       .script = "key alt+f o\ntype zz.pas\nkey esc\ndump menu\nkey alt+f o\necho reopened\n"
                 "dump windows\nkey esc\n" +
                 kExit,
       .output = {FileMenuDump({kA}), "reopened\n", "text=\"*.pas\""},
       .absent = {"zz.pas"},
       .profileAfter = ProfileText({kA})},
      {.name = "OpeningTheSecondFileAgainMovesItToTheFront",
       .profileBefore = {"{dir}/one.pas", "{dir}/two.pas"},
       .script = Open("two.pas") + "dump menu\n" + kExit,
       .output = {FileMenuDump({"{dir}/two.pas", "{dir}/one.pas"})},
       .profileAfter = ProfileText({"{dir}/two.pas", "{dir}/one.pas"})},
      {.name = "TheOtherFileCommandsDoNothing",
       .profileBefore = {kA, kB},
       .script = "key alt+f n\nkey alt+f s\nkey alt+f a\nkey alt+f p\nkey alt+f t\nkey alt+f r\n"
                 "echo done\ndump windows\ndump menu\n" +
                 kExit,
       .output = {"done\n0x", "text=\"RFL Test\"\n" + FileMenuDump({kA, kB})},
       .profileAfter = ProfileText({kA, kB})},
      {.name = "ASixthFileDropsTheOldest",
       .profileBefore = kFive,
       .script = Open("new.pas") + "dump menu\n" + kExit,
       .output = {FileMenuDump({"{dir}/new.pas", kFive[0], kFive[1], kFive[2], kFive[3]})},
       .profileAfter = ProfileText({"{dir}/new.pas", kFive[0], kFive[1], kFive[2], kFive[3]})},
      EachOfTheFiveCommandsChoosesItsOwnEntry(),
      {.name = "ChoosingItemTwoOfThreeShowsItsNoteAndLeavesTheOtherTwo",
       .profileBefore = {kA, kB, kC},
       .script = "key alt+f 2\ndump windows\ndump menu\nkey space\n" + kExit,
       .output = {"visible focus capture text=\"\"\n", FileMenuDump({kA, kC})},
       .profileAfter = ProfileText({kA, kC}),
       .check =
           [](const Outcome& outcome) {
             std::optional<WindowLine> main = LastWindowOfClass(outcome.output, "Desk16Window");
             std::optional<WindowLine> note = LastWindowOfClass(outcome.output, "SPOPUP");
             ASSERT_TRUE(main && note) << outcome.output;
             EXPECT_EQ(note->depth, 1);
             EXPECT_EQ(note->rect[0], main->client[0] + 10);
             EXPECT_EQ(note->rect[1], main->client[1] + 10);
           }},
      {.name = "ChoosingTheOnlyEntryLeavesTheMenusOwnItems",
       .profileBefore = {kA},
       .script = "key alt+f 1\ndump windows\ndump menu\nkey space\n" + kExit,
       .output = {"class=SPOPUP", FileMenuDump({})},
       .profileAfter = ProfileText({})},
      {.name = "AChosenNameInsideAnEarlierEntryRemovesThatEntry",
       .profileBefore = {"/data/a.pas.bak", kA},
       .script = "key alt+f 2\ndump menu\nkey space\n" + kExit,
       .output = {FileMenuDump({kA})},
       .profileAfter = ProfileText({kA})},
      Dismissal("ALeftClickInTheClientAreaClosesTheNote", "click \"RFL Test\""),
      Dismissal("ARightClickClosesTheNote", "click \"RFL Test\" right"),
      Dismissal("AMiddleClickClosesTheNote", "click \"RFL Test\" middle"),
      Dismissal("AClickOnTheMenuBarClosesTheNoteOnly", "click menu File"),
      Dismissal("AClickOnTheDesktopClosesTheNote", std::string("click ") + kOnDesktop),
      Dismissal("AClickOnTheSystemMenuBoxClosesTheNoteOnly", "click 12 12"),
      Dismissal("AClickOnTheCaptionClosesTheNoteOnly", "click 240 12"),
      Dismissal("AClickOnTheNoteClosesIt", "click 40 70"),
      Dismissal("ALetterClosesTheNote", "key a"),
      Dismissal("EscClosesTheNote", "key esc"),
      Dismissal("F10ClosesTheNoteOnly", "key f10"),
      Dismissal("AltAloneClosesTheNoteAndItsReleaseOpensNoMenu", "key alt"),
      Dismissal("AltFClosesTheNoteOnly", "key alt+f"),
      Dismissal("AltSpaceClosesTheNoteOnly", "key alt+space"),
      Dismissal("AltF4ClosesTheNoteOnly", "key alt+f4"),
      Dismissal("CtrlXClosesTheNote", "key ctrl+x"),
      // Every key of the chord that closed the note is swallowed, whatever comes first.
      Dismissal("ShiftAltF4ClosesTheNoteOnly", "key shift+alt+f4"),
      Dismissal("AltShiftF4ClosesTheNoteOnly", "key alt+shift+f4"),
      Dismissal("ShiftAltFClosesTheNoteOnly", "key shift+alt+f"),
      Dismissal("ShiftAltSpaceClosesTheNoteOnly", "key shift+alt+space"),
      Dismissal("CtrlShiftAltF4ClosesTheNoteOnly", "key ctrl+shift+alt+f4"),
      ExitBy("ExitSavesTheList", kExit),
      ExitBy("CloseOnTheSystemMenuSavesTheList", "key alt+space c"),
      ExitBy("AltF4SavesTheList", "key alt+f4"),
      {.name = "ASessionEndWritesNothing",
       .profileBefore = {kA},
       .script = Open("new.pas") + "key alt+f 1\n",
       .profileAfter = kUnchanged},
      {.name = "TheMainWindowFailingLeavesTheProfileAlone",
       .profileBefore = {kA, kB},
       .script = "dump windows\nkey n\necho never\n",
       .output = {"text=\"WINAPP\"", "(error 1): Desk16Window."},
       .absent = {"never", "RFL Test"},
       .profileAfter = kUnchanged,
       .exitCode = 4,
       .environment = {{"DESK16_FAIL_CREATE", "Desk16Window"}}},
      // Going on discards the window object, whose list was never loaded: it must not write its
      // empty slots over the stored ones. Without a main window the run then ends with 4.
      {.name = "TheMainWindowFailingAndTheUserGoingOnLeavesTheProfileAlone",
       .profileBefore = {kA, kB},
       .script = "key y\necho again\ndump windows\nkey y\necho never\n",
       .output = {"again\n", "text=\"WINAPP\"", "(error 3)"},
       .absent = {"never", "RFL Test"},
       .profileAfter = kUnchanged,
       .exitCode = 4,
       .environment = {{"DESK16_FAIL_CREATE", "Desk16Window"}}},
      {.name = "ANoteFailingStillTakesTheEntryOffWhenTheUserGoesOn",
       .profileBefore = {kA, kB},
       .script = "key alt+f 1\ndump windows\nkey y\necho on\ndump windows\ndump menu\n" + kExit,
       .output = {"text=\"WINAPP\"", "(error 1): SPOPUP.", "on\n", FileMenuDump({kB})},
       .profileAfter = ProfileText({kB}),
       .environment = {{"DESK16_FAIL_CREATE", "SPOPUP"}},
       .check =
           [](const Outcome& outcome) {
             EXPECT_EQ(outcome.output.find("class=SPOPUP"), std::string::npos) << outcome.output;
           }},
      {.name = "ANoteFailingEndsTheProgramWithoutSavingWhenTheUserStops",
       .profileBefore = {kA, kB},
       .script = "key alt+f 1\nkey n\necho never\n",
       .absent = {"never"},
       .profileAfter = kUnchanged,
       .exitCode = 4,
       .environment = {{"DESK16_FAIL_CREATE", "SPOPUP"}}},
  };
}

void RunScenario(const Scenario& scenario) {
  RflSession session;
  if (!scenario.profileBefore.empty()) {
    session.WriteProfile(ProfileText(scenario.profileBefore));
  }
  for (const std::string& file : scenario.files) {
    std::filesystem::create_directories(std::filesystem::path(session.PathOf(file)).parent_path());
    std::ofstream(session.PathOf(file));
  }
  std::optional<std::string> before = session.Profile();

  Outcome outcome = session.Run(scenario.script, scenario.environment);

  ASSERT_EQ(outcome.exitCode, scenario.exitCode) << outcome.errors << outcome.output;
  std::vector<std::string> expected;
  for (const std::string& piece : scenario.output) {
    expected.push_back(session.Expand(piece));
  }
  ExpectInOrder(outcome.output, expected);
  for (const std::string& piece : scenario.absent) {
    EXPECT_EQ(outcome.output.find(session.Expand(piece)), std::string::npos) << piece << "\n"
                                                                             << outcome.output;
  }
  if (scenario.profileAfter == kUnchanged) {
    EXPECT_EQ(session.Profile(), before);
  } else {
    EXPECT_EQ(session.Profile(), session.Expand(scenario.profileAfter));
  }
  if (scenario.check) {
    scenario.check(outcome);
  }
}

class RflScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(RflScenarioTest, Runs) {
  RunScenario(GetParam());
}

// Every frame a pixel wider: the scenarios name what they click, or click points that stay
// where they were (the desktop, the caption, the note), so they run as before.
TEST_P(RflScenarioTest, RunsWithWiderFrames) {
  Scenario scenario = GetParam();
  scenario.environment["DESK16_WIDEN_FRAME"] = "1";
  RunScenario(scenario);
}

INSTANTIATE_TEST_SUITE_P(Rfl, RflScenarioTest, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           return info.param.name;
                         });

// The script ./run plays without a display, and that makes the README's pictures.
TEST(RflDemonstrationTest, TheDemonstrationStillPlaysAndTakesItsTwoPictures) {
  for (const char* widening : {"1", ""}) {
    RflSession session;
    Outcome outcome =
        session.RunWith({"--display=headless",
                         std::string("--script=") + RFL_SOURCE_DIRECTORY + "/app/demo.script"},
                        {{"DESK16_WIDEN_FRAME", widening}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    for (const char* picture : {"rfl-menu.png", "rfl-note.png"}) {
      std::optional<PngImage> shot = PngImage::Read(session.PathOf(picture));
      ASSERT_TRUE(shot) << picture;
      EXPECT_EQ(shot->Width(), 640);
      EXPECT_EQ(shot->Height(), 480);
    }
    EXPECT_EQ(session.Profile(), session.Expand(ProfileText({"{dir}/second.pas"}, "\n")));
  }
}

}  // namespace
}  // namespace desk16::testing
