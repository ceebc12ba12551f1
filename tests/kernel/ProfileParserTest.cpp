/*
 * Feeds profile text held in strings to ProfileSnapshot and ProfileParser and checks what comes
 * back, so no profile file is needed. One parameterised body runs a table of small hand-edited
 * samples, each asking for a single value. The remaining tests cover what a table row shows badly:
 * a line of a megabyte, line ends at shifting offsets, the order of listed names, and the line
 * ending recorded for the text.
 */
#include "platform/kernel/ProfileParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/kernel/ProfileSnapshot.h"

namespace desk16 {
namespace {

using namespace std::string_literals;

// An expected value of nullopt means the lookup finds nothing, which is distinct from the empty
// string that "k=" yields. The text, names and result are std::string rather than C strings
// because some samples hold NUL bytes; those rows need the s suffix, since a plain literal would
// be cut at its first NUL.
struct LookupCase {
  const char* what;
  std::string text;
  std::string section;
  std::string key;
  std::optional<std::string> expected;
};

class ProfileLookups : public testing::TestWithParam<LookupCase> {};

TEST_P(ProfileLookups, ReadHandEditedFilesAsTheirAuthorsMeantThem) {
  const LookupCase& example = GetParam();
  ProfileSnapshot snapshot(example.text);
  std::optional<std::string_view> value = snapshot.Value(example.section, example.key);
  // Presence is asserted first, so the comparison below dereferences expected only when it holds a
  // value.
  ASSERT_EQ(value.has_value(), example.expected.has_value()) << example.what;
  if (value) {
    EXPECT_EQ(std::string(*value), *example.expected) << example.what;
  }
}

// Each row gives a description, the profile text, the section and key asked for, and the result.
// In the row on matching sections, "[S]" also answers to "s", but the lookup stays in the first
// "[s]", which has no j, and so finds nothing.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, ProfileLookups,
    testing::Values(
        LookupCase{"names ignore ASCII case", "[MyFiles]\nfile1=a\n", "myFILES", "FILE1", "a"},
        LookupCase{"blanks around names and values", "[ MyFiles ]\n \tFile1 =  a b \t\n", "MyFiles",
                   "File1", "a b"},
        LookupCase{"blanks around the caller's names", "[s]\nk=v\n", " s ", "\tk", "v"},
        LookupCase{"double quotes", "[s]\nk=\" a \"\n", "s", "k", " a "},
        LookupCase{"single quotes", "[s]\nk='x'\n", "s", "k", "x"},
        LookupCase{"only one pair of quotes goes", "[s]\nk=\"\"x\"\"\n", "s", "k", "\"x\""},
        LookupCase{"quotes that do not match stay", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
        LookupCase{"a lone quote stays", "[s]\nk=\"\n", "s", "k", "\""},
        LookupCase{"comments", "[s]\n;k=x\n  ; k=y\nk=z\n", "s", "k", "z"},
        LookupCase{"CRLF", "[s]\r\nk=v\r\nj=w\r\n", "s", "j", "w"},
        LookupCase{"no final newline", "[s]\nk=v", "s", "k", "v"},
        LookupCase{"byte order mark", "\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "v"},
        LookupCase{"NUL bytes stay in their line", "[s]\nk=a\0b\nj=c\n"s, "s", "k", "a\0b"s},
        LookupCase{"a NUL in one line leaves the next alone", "[s]\n\0x=1\nj=c\n"s, "s", "j", "c"},
        LookupCase{"bytes that are not UTF-8", "[s\xFF]\nk\xC3=\xFE\xFF\n", "s\xFF", "k\xC3",
                   "\xFE\xFF"},
        LookupCase{"a lone CR is part of the value", "[s]\nk=a\rb\n", "s", "k", "a\rb"},
        LookupCase{"an empty value", "[s]\nk=\n", "s", "k", ""},
        LookupCase{"'=' inside a value", "[s]\nk=a=b\n", "s", "k", "a=b"},
        LookupCase{"text after the header", "[s] ; note\nk=v\n", "s", "k", "v"},
        LookupCase{"the first matching key wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        LookupCase{"the first matching section wins", "[s]\nk=1\n[S]\nj=2\n", "s", "j",
                   std::nullopt},
        LookupCase{"keys before any section belong to none", "k=0\n[s]\n", "s", "k", std::nullopt},
        LookupCase{"a '[' line without ']' opens nothing", "[s]\n[broken\nk=v\n", "s", "k", "v"},
        LookupCase{"a '[' line is never a key", "[s]\n[a=b\n", "s", "[a", std::nullopt},
        LookupCase{"a line without '='", "[s]\nhello\n", "s", "hello", std::nullopt},
        LookupCase{"a line without a name", "[s]\n=v\n", "s", "", std::nullopt},
        LookupCase{"a missing section", "[s]\nk=v\n", "t", "k", std::nullopt},
        LookupCase{"an empty file", "", "s", "k", std::nullopt}));

TEST(ProfileParser, KeepsAMegabyteLineWholeInsteadOfForgingKeysFromIt) {
  std::string line;
  while (line.size() < (1u << 20)) {
    // Seven bytes that would turn into keys and a section if the long line were split at some
    // length or at a lone CR. The loop stops at 149797 rounds, 1048579 bytes, just past one
    // megabyte.
    line += "x=y\r[z]";
  }
  ProfileSnapshot snapshot("[s]\nlong=" + line + "\nafter=1\n");
  ASSERT_TRUE(snapshot.Value("s", "long").has_value());
  EXPECT_EQ(snapshot.Value("s", "long")->size(), line.size());
  EXPECT_EQ(snapshot.Value("s", "after"), "1");
  EXPECT_FALSE(snapshot.Value("s", "x").has_value());
  EXPECT_FALSE(snapshot.Value("z", "x").has_value());
  EXPECT_EQ(snapshot.SectionNames().size(), 1u);
}

// The bytes are scanned in blocks: every line end and '=' must be found wherever a block ends.
TEST(ProfileParser, FindsLineEndsAndEqualsSignsAtEveryPlaceOfABlock) {
  // Growing the filler by one byte each round moves every later line end and '=' along by at least
  // one. With length 1 the text is "[s]", "p=x", ";p=no", "k=p=v" ended by CRLF, and "last=p"
  // without a line end.
  for (size_t length = 1; length < 200; ++length) {
    std::string filler(length, 'p');
    ProfileSnapshot snapshot("[s]\n" + filler + "=x\n;" + filler + "=no\nk=" + filler +
                             "=v\r\nlast=" + filler);
    EXPECT_EQ(snapshot.Value("s", filler), "x") << length;
    EXPECT_EQ(snapshot.Value("s", "k"), filler + "=v") << length;
    EXPECT_EQ(snapshot.Value("s", "last"), filler) << length;
    // The three keys are the filler, k and last; the commented line must not count as a fourth.
    EXPECT_EQ(snapshot.KeyNames("s").size(), 3u) << length;
  }
}

// Lookups ignore case, but names are listed as the file spells them. A section without keys and a
// section that does not exist both give an empty list.
TEST(ProfileParser, ListsKeysAndSectionsInFileOrder) {
  ProfileSnapshot snapshot("[one]\nb=1\n;c=3\na=2\n\n[two]\n[Three]\nx=\n");
  EXPECT_EQ(snapshot.KeyNames("ONE"), (std::vector<std::string_view>{"b", "a"}));
  EXPECT_TRUE(snapshot.KeyNames("two").empty());
  EXPECT_TRUE(snapshot.KeyNames("four").empty());
  EXPECT_EQ(snapshot.SectionNames(), (std::vector<std::string_view>{"one", "two", "Three"}));
}

// Later lines do not change the answer when endings are mixed, and text without any line end
// counts as LF.
TEST(ProfileParser, RecordsTheLineEndingOfTheFirstLine) {
  EXPECT_EQ(ProfileParser::Parse("[s]\r\nk=v\n").Ending(), LineEnding::CrLf);
  EXPECT_EQ(ProfileParser::Parse("[s]\nk=v\r\n").Ending(), LineEnding::Lf);
  EXPECT_EQ(ProfileParser::Parse("[s]").Ending(), LineEnding::Lf);
}

}  // namespace
}  // namespace desk16
