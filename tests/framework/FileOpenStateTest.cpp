/*
 * Tests the logic behind the File Open dialog without any window, on a scratch directory of real
 * files. A state is built from a start text, a current directory and a buffer size; a typed text
 * or a picked directory entry then yields an outcome, after which Text() holds the chosen path or
 * the reason for a refusal. Directory, pattern and listing are checked along with it, because a
 * refusal must leave them as they were. The order of listings and the path functions are also
 * tested on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/framework/FileOpenState.h"
#include "platform/framework/FilePath.h"
#include "tests/framework/ScratchTree.h"

namespace desk16 {
namespace {

using Names = std::vector<std::string>;
using Outcome = FileOpenState::Outcome;

// The closing null counts, so the longest path accepted has 79 bytes.
constexpr size_t kBufferSize = 80;

class FileOpenStateTest : public testing::Test {
 protected:
  void SetUp() override {
    // The names mix upper and lower case to test matching and order; .hidden.pas fits *.pas but
    // must not be listed, and Makefile has no extension. The directories sub and sub/deeper come
    // into being with their files.
    for (const char* file : {"b.txt", "DEMO.PAS", "a.pas", "Zeta.pas", ".hidden.pas", "Makefile",
                             "sub/inner.pas", "sub/deeper/x.c"}) {
      tree.AddFile(file);
    }
    tree.AddDirectory("Other");
  }

  // The root serves as the current directory: relative texts are resolved from it, and a start
  // whose directory cannot be used falls back to it.
  FileOpenState Start(const std::string& buffer) {
    return FileOpenState(buffer, tree.Root(), kBufferSize);
  }

  ScratchTree tree;
};

TEST_F(FileOpenStateTest, APatternListsMatchingFilesWithoutRegardToCaseSortedSo) {
  FileOpenState state = Start("*.pas");
  EXPECT_EQ(state.Directory(), tree.Root());
  EXPECT_EQ(state.Pattern(), "*.pas");
  // Sorting by bytes would put DEMO.PAS first, since capitals come before small letters.
  EXPECT_EQ(state.Listing().Files(), (Names{"a.pas", "DEMO.PAS", "Zeta.pas"}));
  // The pattern filters files only, so directories are listed whatever their names, each in
  // brackets and the parent first.
  EXPECT_EQ(state.DirectoryEntries(), (Names{"[..]", "[Other]", "[sub]"}));
}

// Letters fold to lower case for the order ('_' before 'a'), a shorter name goes before a longer
// one it begins, and names equal but for case keep the order of their bytes.
TEST(DirectoryListingOrder, SortsWithoutRegardToCaseTiesByBytes) {
  ScratchTree tree;
  // B.pas and b.pas must be two files, which needs a file system that tells case apart.
  for (const char* file : {"b.pas", "ab.pas", "B.pas", "_u.pas", "a.pas", "A.PAS"}) {
    tree.AddFile(file);
  }
  std::string problem;
  auto listing = DirectoryListing::Read(tree.Root(), "*.pas", problem);
  ASSERT_TRUE(listing.has_value()) << problem;
  // In a.pas and ab.pas the second characters decide: '.' (46) is below 'b' (98). A.PAS goes
  // before a.pas because 'A' (65) is below 'a' (97).
  EXPECT_EQ(listing->Files(), (Names{"_u.pas", "A.PAS", "a.pas", "ab.pas", "B.pas", "b.pas"}));
}

TEST_F(FileOpenStateTest, APathStartsInItsDirectoryFilteredByItsName) {
  FileOpenState state = Start(tree.Path("sub/inner.pas"));
  EXPECT_EQ(state.Directory(), tree.Path("sub"));
  // A start without a wildcard still becomes the pattern, so it lists just the file of that name.
  EXPECT_EQ(state.Pattern(), "inner.pas");
  EXPECT_EQ(state.Listing().Files(), (Names{"inner.pas"}));
  // The extension of the start goes on a name typed without one.
  ASSERT_EQ(state.Submit("second"), Outcome::Chosen);
  EXPECT_EQ(state.Text(), tree.Path("sub/second.pas"));
}

TEST_F(FileOpenStateTest, AStartInAMissingDirectoryFallsBackToTheCurrentOne) {
  FileOpenState state = Start(tree.Path("gone/first.pas"));
  EXPECT_EQ(state.Directory(), tree.Root());
  EXPECT_EQ(state.Pattern(), "first.pas");
  // Only the directory falls back; the pattern stays first.pas, which the root does not hold.
  EXPECT_TRUE(state.Listing().Files().empty());
}

struct SubmitCase {
  const char* text;
  Outcome outcome;
  std::string expectedDirectory;  // relative to the root; "." for the root itself
  std::string expectedText;       // the chosen path relative to the root, when chosen
  // The pattern in force after the call; of the texts below, only those with a wildcard change it.
  const char* expectedPattern;
};

TEST_F(FileOpenStateTest, OkTextsChangeDirectoryListAgainOrChooseAFile) {
  // A name without an extension gets the pattern's, unless such a file exists already. The closing
  // dot of notes. counts as an extension, the leading dot of .profile does not. Choosing sub/made
  // does not move the state into sub, whereas the text sub alone opens that directory and keeps
  // the pattern.
  const SubmitCase cases[] = {
      {"new", Outcome::Chosen, ".", "new.pas", "*.pas"},
      // A file of that very name is that file, as when it is picked from a list of "*".
      {"Makefile", Outcome::Chosen, ".", "Makefile", "*.pas"},
      {"notes.txt", Outcome::Chosen, ".", "notes.txt", "*.pas"},
      {"Demo.PAS", Outcome::Chosen, ".", "Demo.PAS", "*.pas"},
      {"notes.", Outcome::Chosen, ".", "notes.", "*.pas"},
      {".profile", Outcome::Chosen, ".", ".profile.pas", "*.pas"},
      {"sub/../sub/./made", Outcome::Chosen, ".", "sub/made.pas", "*.pas"},
      {"sub", Outcome::Listed, "sub", "", "*.pas"},
      {"sub/", Outcome::Listed, "sub", "", "*.pas"},
      {"sub/deeper/*.C", Outcome::Listed, "sub/deeper", "", "*.C"},
      {"*.txt", Outcome::Listed, ".", "", "*.txt"},
      {"line\nbreak", Outcome::Refused, ".", "", "*.pas"},
      {"carriage\rreturn", Outcome::Refused, ".", "", "*.pas"},
      {"b.txt/", Outcome::Refused, ".", "", "*.pas"},
      {"missing/", Outcome::Refused, ".", "", "*.pas"},
  };
  for (const SubmitCase& each : cases) {
    SCOPED_TRACE(each.text);
    // A new state for each text, because a listed one changes the directory and the pattern.
    FileOpenState state = Start("*.pas");
    // A wrong outcome ends the whole test here, since what Text() means below depends on it.
    ASSERT_EQ(state.Submit(each.text), each.outcome);
    std::string directory =
        each.expectedDirectory == "." ? tree.Root() : tree.Path(each.expectedDirectory);
    EXPECT_EQ(state.Directory(), directory);
    EXPECT_EQ(state.Pattern(), each.expectedPattern);
    if (each.outcome == Outcome::Chosen) {
      EXPECT_EQ(state.Text(), tree.Path(each.expectedText));
    } else if (each.outcome == Outcome::Refused) {
      EXPECT_FALSE(state.Text().empty());
    }
  }
}

TEST_F(FileOpenStateTest, ListedDirectoriesOpenAndTheParentEntryGoesUp) {
  FileOpenState state = Start("*.c");
  // Entries are passed back just as they are listed, brackets included.
  ASSERT_EQ(state.OpenListedDirectory("[sub]"), Outcome::Listed);
  ASSERT_EQ(state.OpenListedDirectory("[deeper]"), Outcome::Listed);
  EXPECT_EQ(state.Listing().Files(), (Names{"x.c"}));
  // The pattern *.c has lasted through both moves, and a directory without subdirectories still
  // offers its parent.
  EXPECT_EQ(state.DirectoryEntries(), (Names{"[..]"}));
  ASSERT_EQ(state.OpenListedDirectory("[..]"), Outcome::Listed);
  EXPECT_EQ(state.Directory(), tree.Path("sub"));

  // A directory gone since it was listed is refused and the dialog stays where it was.
  std::filesystem::remove_all(tree.Path("sub/deeper"));
  EXPECT_EQ(state.OpenListedDirectory("[deeper]"), Outcome::Refused);
  EXPECT_EQ(state.Directory(), tree.Path("sub"));
}

TEST_F(FileOpenStateTest, APathThatWouldNotFitTheBufferIsRefusedNeverCut) {
  FileOpenState state = Start("*.pas");
  // Room for 79 bytes: the root, a slash, the name and ".pas".
  size_t room = kBufferSize - 1 - tree.Root().size() - 1 - 4;
  ASSERT_EQ(state.Submit(std::string(room + 1, 'n')), Outcome::Refused);
  EXPECT_NE(state.Text().find("too long"), std::string::npos);
  // Submitted to the same state, which shows that a refusal does not stop a later choice.
  ASSERT_EQ(state.Submit(std::string(room, 'n')), Outcome::Chosen);
  EXPECT_EQ(state.Text().size(), kBufferSize - 1);
}

// The typed name is clean, but the directory it lands in is not: the whole path would break the
// profile line it is kept in.
TEST_F(FileOpenStateTest, APathThroughADirectoryNamedWithALineBreakIsRefused) {
  tree.AddDirectory("two\nlines");
  FileOpenState state = Start("*.pas");
  // Moving into such a directory is allowed; the line break is refused only when a file path
  // through it would be chosen.
  ASSERT_EQ(state.OpenListedDirectory("[two\nlines]"), Outcome::Listed);
  EXPECT_EQ(state.Submit("clean"), Outcome::Refused);
  EXPECT_NE(state.Text().find("line break"), std::string::npos);
  EXPECT_EQ(state.Directory(), tree.Path("two\nlines"));
}

TEST_F(FileOpenStateTest, AnUnreadableDirectoryIsRefusedAndAStartThereFallsBack) {
  if (!tree.DenyAccess("Other")) {
    GTEST_SKIP() << "this user reads a directory without permissions";
  }
  FileOpenState state = Start("*.pas");
  EXPECT_EQ(state.Submit("Other"), Outcome::Refused);
  EXPECT_NE(state.Text().find("Other"), std::string::npos);
  EXPECT_EQ(state.Directory(), tree.Root());
  // The listing from before the failed move is still in place, not an empty one.
  EXPECT_EQ(state.Listing().Files(), (Names{"a.pas", "DEMO.PAS", "Zeta.pas"}));

  // The same directory is no refusal at the start: the state opens in the root and keeps the name
  // as its pattern.
  FileOpenState fellBack = Start(tree.Path("Other/kept.pas"));
  EXPECT_EQ(fellBack.Directory(), tree.Root());
  EXPECT_EQ(fellBack.Pattern(), "kept.pas");
}

struct PathCase {
  const char* directory;
  const char* text;
  const char* resolved;
};

TEST(FilePath, ResolvesDotsAndSlashesKeepingCase) {
  // In the second row .. takes Ann off the directory and the empty part between the slashes is
  // dropped. An absolute text ignores the directory, .. at the root stays there, and a closing
  // slash is not kept.
  const PathCase cases[] = {
      {"/home/Ann", "a.pas", "/home/Ann/a.pas"},
      {"/home/Ann", "../Bob//B.PAS", "/home/Bob/B.PAS"},
      {"/home", "/abs/./x", "/abs/x"},
      {"/", "../../x", "/x"},
      {"/a/b", "..", "/a"},
      {"/a", "sub/", "/a/sub"},
  };
  for (const PathCase& each : cases) {
    EXPECT_EQ(FilePath::Resolve(each.directory, each.text), each.resolved) << each.text;
  }
}

TEST(FilePath, AnExtensionFollowsTheLastDotOfTheLastPartButNotALeadingOne) {
  // The dot in dir.d belongs to an earlier part of the path and must not be taken for the start of
  // an extension.
  EXPECT_EQ(FilePath::Extension("/dir.d/first.pas"), ".pas");
  // This agrees with the typed .profile above, which becomes .profile.pas.
  EXPECT_EQ(FilePath::Extension(".profile"), "");
  EXPECT_EQ(FilePath::Extension("*.pas"), ".pas");
}

}  // namespace
}  // namespace desk16
