/*
 * Checks how RecentFileList loads from and saves to an INI file, with the list, the menu and the
 * raw file text as evidence. The fixture adds a temporary directory to the window and menus of
 * RecentListTest and places the system directory inside it, so the default profile is written
 * there too. A typical test writes a profile, loads it, saves it and compares the bytes. Where two
 * lists follow each other, the static FileCount must be back at 0 before the second one loads,
 * either because the first was destroyed or by hand.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/kernel/SystemDirectory.h"
#include "tests/recent/RecentFixture.h"

namespace recent_test {
namespace {

using Names = std::vector<std::string>;

class RecentProfileTest : public RecentListTest {
 protected:
  void SetUp() override {
    RecentListTest::SetUp();
    // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
    // array and not a string literal.
    char pattern[] = "/tmp/recent-profile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    desk16::SetSystemDirectory(directory + "/system");
    profile = directory + "/test.ini";
  }
  void TearDown() override {
    std::filesystem::remove_all(directory);
    RecentListTest::TearDown();
  }

  void WriteProfile(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the method returns. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as empty text.
  std::string ReadProfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string directory;
  std::string profile;
};

TEST_F(RecentProfileTest, WithoutAFileLoadingAddsNothingAndSavingWritesEmptySlots) {
  RecentFileList list(nullptr, 5);
  list.LoadFromProfile(window, profile.c_str(), "MyFiles");
  EXPECT_EQ(RecentFileList::FileCount, 0);
  EXPECT_EQ(DropDown(), ExpectedDropDown({}));
  list.SaveToProfile(profile.c_str(), "MyFiles");
  // Saving writes one key for each slot up to the maximum of 5, with an empty value where the list
  // has no name.
  EXPECT_EQ(ReadProfile(profile), "[MyFiles]\nFile1=\nFile2=\nFile3=\nFile4=\nFile5=\n");
}

TEST_F(RecentProfileTest, LoadingSkipsEmptySlotsAndSavingClosesTheGaps) {
  WriteProfile(profile, "[MyFiles]\nFile1=a\nFile2=\nFile3=c\n");
  RecentFileList list(nullptr, 5);
  list.LoadFromProfile(window, profile.c_str(), "MyFiles");
  EXPECT_EQ(EntryNames(list), (Names{"a", "c"}));
  EXPECT_EQ(DropDown(), ExpectedDropDown({"a", "c"}));
  list.SaveToProfile(profile.c_str(), "MyFiles");
  // The list holds no gaps, so c, loaded from slot 3, is saved in slot 2 and the old File3 value
  // is emptied.
  EXPECT_EQ(ReadProfile(profile), "[MyFiles]\nFile1=a\nFile2=c\nFile3=\nFile4=\nFile5=\n");
}

TEST_F(RecentProfileTest, SavedListsLoadBackInTheSameOrder) {
  {
    RecentFileList list(nullptr, 5);
    for (const char* name : {"/p/one.pas", "/p/two.pas", "/p/R&D three.pas"}) {
      list.AddFile(window, name);
    }
    list.SaveToProfile(profile.c_str(), "MyFiles");
  }
  RecentFileList list(nullptr, 5);
  list.LoadFromProfile(window, profile.c_str(), "MyFiles");
  Names expected{"/p/R&D three.pas", "/p/two.pas", "/p/one.pas"};
  // AddFile puts a name at the front, so keeping the order requires slot 1 to be the last one
  // added.
  EXPECT_EQ(EntryNames(list), expected);
  EXPECT_EQ(DropDown(), ExpectedDropDown(expected));
}

TEST_F(RecentProfileTest, DuplicateAndContainedValuesEndUpOnceAtTheirLowerSlot) {
  WriteProfile(profile, "[MyFiles]\nFile1=a.pas\nFile2=b\nFile3=/x/a.pas\nFile4=b\n");
  RecentFileList list(nullptr, 5);
  list.LoadFromProfile(window, profile.c_str(), "MyFiles");
  // The result is that of adding from slot 4 down to 1: b, then /x/a.pas, then b again, which
  // moves to the front, then a.pas, which replaces /x/a.pas because that entry contains it.
  EXPECT_EQ(EntryNames(list), (Names{"a.pas", "b"}));
}

TEST_F(RecentProfileTest, ALongValueLoadsAsItsFirst143Bytes) {
  // The slash and 199 letters make 200 bytes, more than an entry can hold.
  std::string longName = "/" + std::string(199, 'n');
  WriteProfile(profile, "[MyFiles]\nFile1=" + longName + "\n");
  RecentFileList list(nullptr, 5);
  list.LoadFromProfile(window, profile.c_str(), "MyFiles");
  EXPECT_EQ(EntryNames(list), (Names{longName.substr(0, RecentFileList::kMaxNameLength)}));
}

TEST_F(RecentProfileTest, EmptyFileAndSectionNamesMeanTheDefaults) {
  RecentFileList list(nullptr, 2);
  list.AddFile(window, "a");
  list.SaveToProfile("", "");
  // An empty file name selects WIN.INI in the system directory, and an empty section name selects
  // [files].
  EXPECT_EQ(ReadProfile(directory + "/system/WIN.INI"), "[files]\nFile1=a\nFile2=\n");
  // The first list is still alive, so its count has to be cleared by hand before another list
  // starts.
  RecentFileList::FileCount = 0;
  RecentFileList other(nullptr, 2);
  other.LoadFromProfile(nullptr, nullptr, "");
  EXPECT_EQ(EntryNames(other), (Names{"a"}));
}

TEST_F(RecentProfileTest, KeysAboveTheMaximumAreNeitherReadNorCleared) {
  WriteProfile(profile, "[MyFiles]\nFile1=a\nFile7=x\n");
  RecentFileList list(nullptr, 5);
  list.LoadFromProfile(window, profile.c_str(), "MyFiles");
  EXPECT_EQ(EntryNames(list), (Names{"a"}));
  list.SaveToProfile(profile.c_str(), "MyFiles");
  // With a maximum of 5, File7 lies outside the slots handled. It keeps its value and place, and
  // the keys that did not exist yet are added after it.
  EXPECT_EQ(ReadProfile(profile), "[MyFiles]\nFile1=a\nFile7=x\nFile2=\nFile3=\nFile4=\nFile5=\n");
}

TEST_F(RecentProfileTest, LongFileAndSectionNamesAreUsedWhole) {
  std::string deep = directory + "/" + std::string(150, 'd');
  std::filesystem::create_directory(deep);
  // The temporary directory takes 26 characters, so the whole path has 26 + 1 + 150 + 9 = 186.
  std::string file = deep + "/test.ini";
  std::string section(170, 's');
  RecentFileList list(nullptr, 1);
  list.AddFile(window, "a");
  list.SaveToProfile(file.c_str(), section.c_str());
  EXPECT_EQ(ReadProfile(file), "[" + section + "]\nFile1=a\n");
  RecentFileList::FileCount = 0;
  RecentFileList other(nullptr, 1);
  other.LoadFromProfile(window, file.c_str(), section.c_str());
  EXPECT_EQ(EntryNames(other), (Names{"a"}));
}

TEST_F(RecentProfileTest, ANameHoldingALineBreakIsSavedAsAnEmptySlot) {
  WriteProfile(profile, "[MyFiles]\nFile1=old\nFile2=gone\nFile3=older\n");
  RecentFileList list(nullptr, 3);
  list.AddFile(window, "kept");
  list.AddFile(window, "x\r[Evil]");
  list.AddFile(window, "x\n[Evil]\nFile1=y");
  list.SaveToProfile(profile.c_str(), "MyFiles");
  // The newest name takes slot 1, so the two names with breaks fall on slots 1 and 2. Written as
  // they are, a line feed would end the value and turn the rest into lines of their own, such as a
  // new section. The empty values also replace "old" and "gone".
  EXPECT_EQ(ReadProfile(profile), "[MyFiles]\nFile1=\nFile2=\nFile3=kept\n");

  RecentFileList::FileCount = 0;
  RecentFileList next(nullptr, 3);
  next.LoadFromProfile(window, profile.c_str(), "MyFiles");
  EXPECT_EQ(EntryNames(next), (Names{"kept"}));
}

}  // namespace
}  // namespace recent_test
