/*
 * Checks how directories are listed into a list box and how a chosen entry is read back, against a
 * real tree of files built anew for each test. The fixture makes the tree, a list box and a second
 * control for the path text, then enters the tree so that relative patterns resolve there.
 * DlgDirList changes the process's current directory while LB_DIR does not, so the tests compare
 * that directory as well as the list. TearDown leaves the tree before deleting it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ControlTestSupport.h"

namespace desk16 {
namespace {

constexpr INT kFilesId = 300;
constexpr INT kPathId = 301;
const std::string kBadName = "bad\xFF.pas";

// Takes away root's right to read any directory while it lives, so an unreadable directory
// can be made even when the tests run as root.
class UnprivilegedScope {
 public:
  // Only the effective user id changes, so the real id stays root and the destructor can switch
  // back. When the tests do not run as root, both ends do nothing.
  UnprivilegedScope() : wasRoot_(geteuid() == 0) {
    if (wasRoot_) {
      EXPECT_EQ(seteuid(65534), 0);
    }
  }
  ~UnprivilegedScope() {
    if (wasRoot_) {
      EXPECT_EQ(seteuid(0), 0);
    }
  }

 private:
  bool wasRoot_;
};

class DirectoryListTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    startDirectory_ = std::filesystem::current_path();
    char pattern[] = "/tmp/desk16-dirlist-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Links in the temporary path are resolved here, because current_path() reports the resolved
    // path and the tests compare the two for equality.
    root_ = std::filesystem::canonical(pattern);
    // mkdtemp makes the directory for its owner alone. Without this the unprivileged user could
    // not even enter the tree, and each listing would fail for that reason instead of its own.
    chmod(root_.c_str(), 0755);
    for (const std::string& file :
         std::vector<std::string>{"DEMO.PAS", "notes.pas", "readme.txt", ".hidden.pas", kBadName,
                                  "[old].pas", "src/main.pas", "src/util.pas", "Beta/x.txt"}) {
      std::filesystem::create_directories((root_ / file).parent_path());
      std::ofstream(root_ / file) << "x";
    }
    // A directory whose name matches *.pas shows that the pattern filters directories too, and
    // that an entry's kind does not follow from its extension.
    std::filesystem::create_directory(root_ / "lib.pas");
    files = MakeControl("LISTBOX", LBS_STANDARD, RECT{10, 10, 200, 200}, kFilesId);
    path = MakeControl("Recorder", 0, RECT{10, 210, 300, 230}, kPathId);
    std::filesystem::current_path(root_);
  }
  void TearDown() override {
    std::filesystem::current_path(startDirectory_);
    // A test may leave src with no permissions, and an ordinary user could not then list it to
    // remove its files.
    std::filesystem::permissions(root_ / "src", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(root_);
    ControlTest::TearDown();
  }
  std::vector<std::string> Listed() { return ListTexts(files); }
  INT List(std::string& pathPattern, UINT attributes) {
    pathPattern.resize(128);
    INT result =
        DlgDirList(parent, pathPattern.data(), pathPattern.size(), kFilesId, kPathId, attributes);
    pathPattern.resize(pathPattern.find('\0'));
    return result;
  }

  std::filesystem::path root_;
  HWND files;
  HWND path;

 private:
  std::filesystem::path startDirectory_;
};

TEST_F(DirectoryListTest, LbDirListsMatchingNamesWithoutRegardToCaseAndKeepsTheirBytes) {
  struct Case {
    const char* pathPattern;
    UINT attributes;
    std::vector<std::string> expected;
  };
  // DDL_DIRECTORY adds directories in brackets to the files, and DDL_EXCLUSIVE leaves the files
  // out. With "*.pas", [lib.pas] matches and [src] does not, while [..] appears whatever the
  // pattern. A bare directory name such as "src" lists what is inside it.
  const Case cases[] = {
      {"*.pas", DDL_READWRITE, {"[old].pas", kBadName, "DEMO.PAS", "notes.pas"}},
      {"*.PAS", DDL_HIDDEN, {".hidden.pas", "[old].pas", kBadName, "DEMO.PAS", "notes.pas"}},
      {"*", DDL_DIRECTORY | DDL_EXCLUSIVE, {"[..]", "[Beta]", "[lib.pas]", "[src]"}},
      {"*.pas",
       DDL_DIRECTORY,
       {"[..]", "[lib.pas]", "[old].pas", kBadName, "DEMO.PAS", "notes.pas"}},
      {"src/*.pas", DDL_READWRITE, {"main.pas", "util.pas"}},
      {"src", DDL_READWRITE, {"main.pas", "util.pas"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.pathPattern);
    SendMessage(files, LB_RESETCONTENT, 0, 0);
    LRESULT last = SendMessage(files, LB_DIR, each.attributes,
                               PointerParameter(const_cast<char*>(each.pathPattern)));
    EXPECT_EQ(Listed(), each.expected);
    EXPECT_GE(last, 0);
  }
  EXPECT_EQ(std::filesystem::current_path(), root_);  // LB_DIR stays where it is
  EXPECT_EQ(SendMessage(files, LB_DIR, 0, PointerParameter(const_cast<char*>("none/*"))), LB_ERR);
}

TEST_F(DirectoryListTest, DlgDirListMovesIntoTheDirectoryAndShowsIt) {
  std::string pathPattern = "src/*.pas";
  EXPECT_TRUE(List(pathPattern, DDL_DIRECTORY));
  EXPECT_EQ(pathPattern, "*.pas");
  EXPECT_EQ(std::filesystem::current_path(), root_ / "src");
  EXPECT_EQ(TextOf(path), (root_ / "src").string());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"[..]", "main.pas", "util.pas"}));

  // The parent, chosen from the list, brings the listing back up.
  SendMessage(files, LB_SETCURSEL, 0, 0);
  char chosen[64];
  EXPECT_TRUE(DlgDirSelect(parent, chosen, sizeof chosen, kFilesId));
  EXPECT_STREQ(chosen, "../");
  pathPattern = std::string(chosen) + pathPattern;
  EXPECT_TRUE(List(pathPattern, DDL_DIRECTORY));
  EXPECT_EQ(std::filesystem::current_path(), root_);
}

TEST_F(DirectoryListTest, DlgDirSelectTellsFilesFromDirectoriesAndKeepsNamesWhole) {
  std::string pathPattern = "*.pas";
  ASSERT_TRUE(List(pathPattern, DDL_DIRECTORY));
  auto select = [&](const std::string& text, char* buffer, size_t size) {
    SendMessage(files, LB_SELECTSTRING, 0xFFFF, PointerParameter(const_cast<char*>(text.c_str())));
    return DlgDirSelect(parent, buffer, size, kFilesId);
  };
  char chosen[64];
  EXPECT_TRUE(select("[lib", chosen, sizeof chosen));
  EXPECT_STREQ(chosen, "lib.pas/");
  EXPECT_FALSE(select("[old]", chosen, sizeof chosen));  // a file, brackets and all
  EXPECT_STREQ(chosen, "[old].pas");
  EXPECT_FALSE(select("bad", chosen, sizeof chosen));
  EXPECT_EQ(std::string(chosen), kBadName);
  EXPECT_EQ(access(chosen, R_OK), 0);  // the name opens its file
  // "notes.pas" needs ten bytes with its terminator, twice what this buffer holds.
  char small[5];
  EXPECT_FALSE(select("notes", small, sizeof small));
  EXPECT_STREQ(small, "");  // never a shortened name
}

TEST_F(DirectoryListTest, AFailingListChangesNothing) {
  std::string pathPattern = "src/*.pas";
  ASSERT_TRUE(List(pathPattern, DDL_READWRITE));
  // The successful listing moved into src, so the test steps back for the failing patterns to
  // resolve from the root.
  std::filesystem::current_path(root_);
  std::vector<std::string> before = Listed();
  std::string shownBefore = TextOf(path);
  chmod((root_ / "src").c_str(), 0);
  const char* failing[] = {"src/*.pas", "missing/*.pas", "readme.txt/*.pas", "notes.pas"};
  for (const char* each : failing) {
    SCOPED_TRACE(each);
    pathPattern = each;
    {
      UnprivilegedScope unprivileged;
      EXPECT_FALSE(List(pathPattern, DDL_DIRECTORY));
    }
    EXPECT_EQ(pathPattern, each);
    EXPECT_EQ(std::filesystem::current_path(), root_);
    EXPECT_EQ(Listed(), before);
    EXPECT_EQ(TextOf(path), shownBefore);
  }
}

}  // namespace
}  // namespace desk16
