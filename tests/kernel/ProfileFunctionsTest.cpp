/*
 * Runs the profile calls of the kernel API end to end: reading values, numbers and name lists from
 * INI files, and writing, replacing and deleting keys and sections. The tests put a profile at a
 * path from the fixture, either as raw bytes or through the write call, and then check what the
 * read calls return or which bytes the file holds. Whole contents are compared because line
 * endings, blank lines and the order of keys must survive an edit. Calls within a test often build
 * on the file left by the ones before, so their order matters.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/api/kernel.h"
#include "tests/kernel/ProfileFixture.h"

namespace desk16 {
namespace {

using namespace std::string_literals;
using ProfileFunctions = ProfileFixture;

TEST_F(ProfileFunctions, ReadTheRecentFilesListAsItWasSaved) {
  std::string file = Path("test.ini");
  // Get answers "(default)" for a key that is not found, which keeps a missing key apart from one
  // that is present but empty.
  EXPECT_EQ(Get("MyFiles", "File1", file), "(default)");
  for (const char* key : {"File1", "File2", "File3", "File4", "File5"}) {
    // An empty string stores the key with nothing after the '='; it takes a null value to delete
    // it.
    EXPECT_EQ(WritePrivateProfileString("MyFiles", key, "", file.c_str()), TRUE);
  }
  EXPECT_EQ(ReadFile(file), "[MyFiles]\nFile1=\nFile2=\nFile3=\nFile4=\nFile5=\n");
  EXPECT_EQ(Get("MyFiles", "File2", file), "");

  WriteFile(file, "[MyFiles]\r\nFile1=a\r\nFile2=\r\nFile3=c\r\nFile7=x\r\n");
  EXPECT_EQ(Get("MyFiles", "File1", file), "a");
  EXPECT_EQ(Get("MyFiles", "File2", file), "");
  EXPECT_EQ(Get("MyFiles", "File3", file), "c");
  EXPECT_EQ(WritePrivateProfileString("MyFiles", "File2", "c", file.c_str()), TRUE);
  EXPECT_EQ(WritePrivateProfileString("MyFiles", "File3", "", file.c_str()), TRUE);
  EXPECT_EQ(WritePrivateProfileString("MyFiles", "File4", "", file.c_str()), TRUE);
  // Changed and added lines take the CRLF endings of the file. File2 and File3 change in place,
  // while the new File4 goes after File7, at the end of its section rather than in numeric order.
  EXPECT_EQ(ReadFile(file), "[MyFiles]\r\nFile1=a\r\nFile2=c\r\nFile3=\r\nFile7=x\r\nFile4=\r\n");
}

TEST_F(ProfileFunctions, CutValuesToTheBufferOnACharacterBoundary) {
  std::string file = Path("test.ini");
  std::string longName(200, 'n');
  ASSERT_EQ(WritePrivateProfileString("MyFiles", "File1", longName.c_str(), file.c_str()), TRUE);
  // The size counts the terminator: 144 bytes hold 143 characters and a NUL.
  EXPECT_EQ(Get("MyFiles", "File1", file, 144), longName.substr(0, 143));
  ASSERT_EQ(WritePrivateProfileString("s", "k", "\xC3\xA9\xC3\xA9\xC3\xA9", file.c_str()), TRUE);
  // Six bytes leave five for text. Two characters take four, and the fifth could hold just half of
  // the third character, so it stays unused.
  EXPECT_EQ(Get("s", "k", file, 6), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(Get("s", "k", file, 1), "");
  // The default is cut by the same rule: three bytes of "(default)" and a NUL.
  EXPECT_EQ(Get("s", "missing", file, 4), "(de");
  char untouched[2] = "x";
  // With no room even for a terminator the buffer must stay as it was.
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", untouched, 0, file.c_str()), 0);
  EXPECT_STREQ(untouched, "x");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", nullptr, 10, file.c_str()), 0);
}

// Programs pass what the buffer already holds as the default, to keep it when the key is missing.
TEST_F(ProfileFunctions, TakeTheDefaultFromTheBufferItReturnsInto) {
  std::string file = Path("test.ini");
  WriteFile(file, "[s]\nk=v\n");
  struct Case {
    size_t defaultOffset;
    INT size;
    std::string expected;
  };
  // The default overlaps the destination: from offset 2 "fault" has to move to the front, and from
  // offset 3 with size 3 just "au" and a NUL fit. Terminating or clearing the buffer before the
  // default has been read would lose it.
  const Case cases[] = {{0, 16, "default"}, {2, 16, "fault"}, {0, 4, "def"}, {3, 3, "au"}};
  for (const Case& test : cases) {
    char buffer[16] = "default";
    INT count = GetPrivateProfileString("s", "missing", buffer + test.defaultOffset, buffer,
                                        test.size, file.c_str());
    EXPECT_EQ(std::string(buffer), test.expected) << test.defaultOffset << " " << test.size;
    EXPECT_EQ(count, static_cast<INT>(test.expected.size()));
  }
}

TEST_F(ProfileFunctions, RoundTripEveryValue) {
  std::string file = Path("round.ini");
  // Reading strips outer blanks and one matching pair of quotes, so the padded and quoted values
  // come back whole only if the write protects them.
  const std::vector<std::string> values = {
      "/home/ann/a b.pas", " padded ", "\"quoted\"",       "'single'",           "tab\tinside",
      "a=b;c[d]",          "&File",    "\xE2\x82\xAC uro", "\xFF\xFE not UTF-8", ""};
  for (size_t index = 0; index < values.size(); ++index) {
    std::string key = "Key" + std::to_string(index);
    ASSERT_EQ(WritePrivateProfileString("Values", key.c_str(), values[index].c_str(), file.c_str()),
              TRUE);
  }
  for (size_t index = 0; index < values.size(); ++index) {
    // Asking with other capitals also shows that section and key names match without regard to
    // ASCII case.
    EXPECT_EQ(Get("values", "KEY" + std::to_string(index), file), values[index]);
  }
}

TEST_F(ProfileFunctions, ListKeysAndSectionsCutAsThePlatformDid) {
  std::string file = Path("list.ini");
  WriteFile(file, "[s]\nFile1=a\n; File9=z\nFile2=b\n[t]\n");
  char buffer[32];
  // Two names of five bytes with a NUL each make 12; the NUL that closes the list is written but
  // not counted.
  EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", buffer, sizeof buffer, file.c_str()), 12);
  EXPECT_EQ(std::string(buffer, 13), "File1\0File2\0\0"s);
  // A list that does not fit ends in a cut name and two terminators.
  EXPECT_EQ(GetPrivateProfileString("s", nullptr, "", buffer, 9, file.c_str()), 7);
  // Size 9 less the closing pair leaves 7 bytes: "File1", its NUL and the "F" of File2.
  EXPECT_EQ(std::string(buffer, 9), "File1\0F\0\0"s);
  // A name that fills all but the last byte leaves room for no more: its terminator opens the
  // closing pair, and nothing is written past the buffer.
  std::vector<char> exact(7, '#');
  EXPECT_EQ(GetPrivateProfileString("s", nullptr, "", exact.data(), 7, file.c_str()), 5);
  EXPECT_EQ(std::string(exact.data(), 7), "File1\0\0"s);
  // A null section lists the section names instead, with the empty [t] among them.
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str()), 4);
  EXPECT_EQ(std::string(buffer, 5), "s\0t\0\0"s);
  // A NUL inside a name ends it, as it ends a value: it cannot split one name into two.
  WriteFile(file, "[s\0t]\n[u]\nk\0j=1\n"s);
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str()), 4);
  EXPECT_EQ(std::string(buffer, 5), "s\0u\0\0"s);
  EXPECT_EQ(GetPrivateProfileString("u", nullptr, "", buffer, sizeof buffer, file.c_str()), 2);
  EXPECT_EQ(std::string(buffer, 3), "k\0\0"s);
  // An unknown section gives an empty list that still has both terminators, so a caller stepping
  // from name to name stops at once.
  EXPECT_EQ(GetPrivateProfileString("none", nullptr, "", buffer, sizeof buffer, file.c_str()), 0);
  EXPECT_EQ(std::string(buffer, 2), "\0\0"s);
}

TEST_F(ProfileFunctions, ReadNumbersAndStopAtANulInAValue) {
  std::string file = Path("numbers.ini");
  WriteFile(file, "[n]\nplain=42\nspaced= 17x\nword=abc\nwide=70000\nempty=\nnul=ab\0cd\n"s);
  EXPECT_EQ(GetPrivateProfileInt("n", "plain", 5, file.c_str()), 42);
  EXPECT_EQ(GetPrivateProfileInt("n", "spaced", 5, file.c_str()), 17);
  // The default of 5 is for a missing key. A value that does not start with a number, or an empty
  // one, reads as 0.
  EXPECT_EQ(GetPrivateProfileInt("n", "word", 5, file.c_str()), 0);
  // Results are cut to 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(GetPrivateProfileInt("n", "wide", 5, file.c_str()), 70000 % 65536);
  EXPECT_EQ(GetPrivateProfileInt("n", "empty", 5, file.c_str()), 0);
  EXPECT_EQ(GetPrivateProfileInt("n", "missing", 5, file.c_str()), 5);
  EXPECT_EQ(Get("n", "nul", file), "ab");
}

TEST_F(ProfileFunctions, DeleteKeysAndSections) {
  std::string file = Path("delete.ini");
  WriteFile(file, "[a]\nk=1\nj=2\n\n[b]\nx=3\n");
  EXPECT_EQ(WritePrivateProfileString("a", "k", nullptr, file.c_str()), TRUE);
  EXPECT_EQ(ReadFile(file), "[a]\nj=2\n\n[b]\nx=3\n");
  EXPECT_EQ(WritePrivateProfileString("B", nullptr, nullptr, file.c_str()), TRUE);
  // The blank line above [b] belongs to section [a], so it stays when [b] goes.
  EXPECT_EQ(ReadFile(file), "[a]\nj=2\n\n");
  // Deleting something that is not there counts as success.
  EXPECT_EQ(WritePrivateProfileString("zzz", nullptr, nullptr, file.c_str()), TRUE);
  // Deleting from a file that does not exist creates nothing.
  EXPECT_EQ(WritePrivateProfileString("a", "k", nullptr, Path("none.ini").c_str()), TRUE);
  EXPECT_EQ(List(Path("")), std::vector<std::string>{"delete.ini"});
}

TEST_F(ProfileFunctions, RefuseWritesThatWouldChangeTheStructure) {
  std::string file = Path("test.ini");
  const std::string before = "; mine\n[MyFiles]\nFile1=a\n";
  WriteFile(file, before);
  struct Refused {
    const char* section;
    const char* key;
    const char* value;
  };
  // Written out, these would read back as something else: a line break starts a line of its own,
  // ']' ends a section name early, '=' ends a key early and ';' turns the key into a comment. A
  // null section names no place to write to. The entries with a null value show that deletions are
  // checked as well.
  for (const Refused& refused :
       {Refused{"MyFiles", "File1", "a.pas\n[Evil]\nx=1"}, Refused{"My]Files", "File1", "a"},
        Refused{"MyFiles\r\n[Evil]", nullptr, nullptr}, Refused{"MyFiles", "File=1", "a"},
        Refused{nullptr, "k", "v"}, Refused{"MyFiles", ";File1", nullptr}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(WritePrivateProfileString(refused.section, refused.key, refused.value, file.c_str()),
              FALSE);
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(diagnostics.starts_with("desk16: refused")) << diagnostics;
    // The first newline is also the last byte, so a line break in a refused argument cannot add a
    // second line to the diagnostics.
    EXPECT_EQ(diagnostics.find('\n'), diagnostics.size() - 1) << diagnostics;
  }
  EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
}  // namespace desk16
