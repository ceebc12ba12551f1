// Scripts that name what they act on, run end to end: each case is a script over RFL Test (or
// Input Echo, for nested drop-downs), with the exit code and what must follow on standard output
// or standard error. "{dir}" stands for the directory the program runs in; failures are named
// with the line of {dir}/run.script.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RflSession.h"

namespace desk16::testing {
namespace {

// One row of the table. Every field has a default, so a row names only what differs; designated
// initializers must keep the order of declaration here. An empty error is itself an expectation:
// RunCase then wants nothing on standard error.
struct NamedCase {
  std::string name = {};
  std::string script = {};
  int exitCode = 0;
  std::vector<std::string> output = {};  // in order, on standard output
  std::string error = {};                // on standard error, after "desk16: {dir}/run.script:"
  std::string program = RFL_TEST_PROGRAM;
  std::vector<std::string> profile = {};  // names in test.ini before the run
  std::map<std::string, std::string> environment = {};
};

// gtest finds this by argument-dependent lookup and prints the case's name in its messages instead
// of the bytes of the struct.
void PrintTo(const NamedCase& test, std::ostream* out) {
  *out << test.name;
}

const std::string kOpen = "choose File Open...\n";
const std::string kExit = "choose File Exit\n";
// The File Open dialog refusing a name of 90 bytes puts its message box over the dialog.
const std::string kRefusal = kOpen + "type " + std::string(80, 'n') + "\nkey enter\n";

std::vector<NamedCase> Cases() {
  return {
      {.name = "AControlAndARowFoundByTheirNamesAreClicked",
       .script = kOpen + "expect Open\nexpect focus \"File name:\"\nclick b.pas in Files:\n" +
                 "dblclick [sub] in Directories:\ndblclick inner.pas in Files:\ndump menu\n" +
                 kExit,
       .output = {"&1 {dir}/sub/inner.pas\n"}},
      {.name = "ALabelNamesTheControlAfterItWithoutItsMnemonicMark",
       .script =
           kOpen + "click Files:\nexpect focus Files:\nclick \"File name:\"\n" +
           "expect focus \"File name:\"\nclick Cancel\necho back\nexpect \"RFL Test\" enabled\n" +
           kExit,
       .output = {"back\n"}},
      {.name = "ADialogControlByItsId",
       .script = kOpen + "click #2\necho cancelled\n" + kExit,
       .output = {"cancelled\n"}},
      {.name = "ARecentFileItemIsReadWithoutItsMnemonicMark",
       .script = "expect menu File \"1 /data/a.pas\" enabled\nchoose File \"1 /data/a.pas\"\n"
                 "dump windows\nclick \"RFL Test\"\n" +
                 kExit,
       .output = {"class=SPOPUP"},
       .profile = {"/data/a.pas"}},
      {.name = "AMissingControlListsWhatIsShown",
       .script = kOpen + "click Cancle\n",
       .exitCode = 1,
       .error = "2: nothing is named \"Cancle\"; shown: window \"Open\", button \"Cancel\" in "
                "\"Open\", button \"OK\" in \"Open\""},
      {.name = "AMissingRowListsTheRows",
       .script = kOpen + "click nothere.pas in Files:\n",
       .exitCode = 1,
       .error = "2: list \"Files:\" in \"Open\" has no row \"nothere.pas\"; its rows: \"a.pas\", "
                "\"b.pas\", \"C.PAS\""},
      {.name = "AMissingMenuItemListsTheItems",
       .script = "choose File Opne...\n",
       .exitCode = 1,
       .error = "1: the drop-down \"File\" has no item \"Opne...\"; its items: \"New\", "
                "\"Open...\", \"Save\", \"Save as...\", \"Print...\""},
      {.name = "AMenuItemNamedAsAControlIsHintedAt",
       .script = "choose File\nclick \"Save as...\"\n",
       .exitCode = 1,
       .error = "2: nothing is named \"Save as...\"; shown: window \"RFL Test\"; an open menu "
                "has it: write menu File \"Save as...\" to act on a menu item"},
      {.name = "AMissingTitleListsTheMenuBars",
       .script = "choose Fiel Open...\n",
       .exitCode = 1,
       .error = "1: no menu bar has the title \"Fiel\"; titles: window \"RFL Test\": \"File\""},
      {.name = "AnItemIsNoDropDown",
       .script = "choose File Exit Now\necho never\n",
       .exitCode = 1,
       .error = "1: the item \"Exit\" in the drop-down \"File\" opens no drop-down"},
      {.name = "ARowScrolledOutOfViewIsHidden",
       .script = kOpen + "click z.pas in Files:\n",
       .exitCode = 1,
       .error = "2: row \"z.pas\" of list \"Files:\" in \"Open\" is scrolled out of view"},
      {.name = "TheWindowBehindAModalDialogIsDisabled",
       .script = kOpen + "click \"RFL Test\"\n",
       .exitCode = 1,
       .error = "2: window \"RFL Test\" is disabled"},
      {.name = "TheMenuBehindAModalDialogIsDisabled",
       .script = kOpen + "choose File New\n",
       .exitCode = 1,
       .error = "2: the title \"File\" of window \"RFL Test\" is disabled"},
      {.name = "AButtonUnderAMessageBoxIsCovered",
       .script = kRefusal + "click Cancel\n",
       .exitCode = 1,
       .error = "4: button \"Cancel\" in \"Open\" is covered by window \"Open\""},
      {.name = "TwoButtonsOfOneNameAreAmbiguous",
       .script = kRefusal + "click OK\n",
       .exitCode = 1,
       .error = "4: \"OK\" is ambiguous: it names button \"OK\" in \"Open\", button \"OK\" in "
                "\"Open\""},
      {.name = "AMessageBoxButtonIsFoundByItsText",
       .script = "choose File \"1 /data/a.pas\"\nexpect WINAPP\nexpect No\nclick Yes\n"
                 "echo went on\n" +
                 kExit,
       .output = {"went on\n"},
       .profile = {"/data/a.pas"},
       .environment = {{"DESK16_FAIL_CREATE", "SPOPUP"}}},
      {.name = "AnExpectationThatFailsEndsTheScript",
       .script = "expect menu File Exit grayed\necho never\n",
       .exitCode = 1,
       .error = "1: the item \"Exit\" in the drop-down \"File\" is not grayed"},
      {.name = "TheFocusElsewhereFailsItsExpectation",
       .script = kOpen + "expect focus Directories:\n",
       .exitCode = 1,
       .error = "2: the focus is not on list \"Directories:\" in \"Open\" but on edit "
                "\"File name:\" in \"Open\""},
      {.name = "NestedDropDownsOpenAlongThePath",
       .script = "expect menu File Print grayed\nexpect menu File Wrap checked\n"
                 "expect menu File Recent \"1 R&D.pas\"\nchoose File Recent \"2 b.pas\"\n"
                 "choose File Open...\n",
       .output = {"WM_COMMAND 212 to main", "WM_COMMAND 201 to main"},
       .program = INPUT_ECHO_PROGRAM},
      {.name = "AGrayedItemIsNotChosen",
       .script = "choose File Print\n",
       .exitCode = 1,
       .error = "1: the item \"Print\" in the drop-down \"File\" is grayed",
       .program = INPUT_ECHO_PROGRAM},
  };
}

void RunCase(const NamedCase& test) {
  // Made anew for each run, so the normal and the wider run of a row don't see each other's files
  // or profile.
  RflSession session;
  // A case without names writes no profile at all, rather than an empty one.
  if (!test.profile.empty()) {
    session.WriteProfile(ProfileText(test.profile));
  }
  // Needed before the loop below, as opening sub/inner.pas for writing doesn't create its
  // directory.
  std::filesystem::create_directory(session.PathOf("sub"));
  for (const char* file : {"a.pas", "b.pas", "C.PAS", "sub/inner.pas"}) {
    // Opening and closing the stream at once leaves an empty file; only the names matter here.
    std::ofstream(session.PathOf(file));
  }
  // Enough files after them that the last is out of the Files list's view.
  for (char letter = 'd'; letter <= 'z'; ++letter) {
    // Makes d.pas to z.pas, 23 files, so the list has 26 rows with a.pas, b.pas and C.PAS ahead
    // and z.pas last. The letter is made a string first, since adding a char to a literal would
    // move a pointer instead of joining text.
    std::ofstream(session.PathOf(std::string(1, letter) + ".pas"));
  }

  Outcome outcome = session.RunProgram(test.program, test.script, test.environment);

  // The exit code is optional, and an empty one equals no number, so a run that gave none fails
  // here even when 0 is expected. A mismatch stops the case, with both streams printed.
  ASSERT_EQ(outcome.exitCode, test.exitCode) << outcome.errors << outcome.output;
  std::vector<std::string> expected;
  for (const std::string& piece : test.output) {
    // The directory is known only once the session exists, so the table writes {dir} and the real
    // path is put in here.
    expected.push_back(session.Expand(piece));
  }
  ExpectInOrder(outcome.output, expected);
  if (!test.error.empty()) {
    // A row's error starts with its line number: "2: nothing is named..." becomes "desk16:
    // {dir}/run.script:2: nothing is named..." before {dir} is replaced. It is searched for as a
    // part, so a row may give just the start of a long message, as AMissingRowListsTheRows does
    // with the first three of its rows.
    std::string line = session.Expand("desk16: {dir}/run.script:" + test.error);
    EXPECT_NE(outcome.errors.find(line), std::string::npos) << outcome.errors;
  } else {
    // Holds successful runs to silence, so a stray warning fails the case too.
    EXPECT_EQ(outcome.errors, "");
  }
  // Checked for every case, so the word is reserved: a new case must not print it where printing
  // is right.
  EXPECT_EQ(outcome.output.find("never"), std::string::npos) << outcome.output;
}

// Holds only the parameter; what a run needs lives in RunCase, which both tests below share.
class NamedTargetTest : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedTargetTest, Runs) {
  RunCase(GetParam());
}

// The same with every frame a pixel wider: what is named is found where it went.
TEST_P(NamedTargetTest, RunsWithWiderFrames) {
  // A copy, as the parameter is const and shared by both tests. The variable is added to the
  // case's own environment, so a row that sets DESK16_FAIL_CREATE keeps it.
  NamedCase test = GetParam();
  test.environment["DESK16_WIDEN_FRAME"] = "1";
  RunCase(test);
}

// Each row runs once under both tests above. The function names them after the row instead of its
// index, which gives names such as Named/NamedTargetTest.Runs/ADialogControlByItsId to filter by.
INSTANTIATE_TEST_SUITE_P(Named, NamedTargetTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<NamedCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace desk16::testing
