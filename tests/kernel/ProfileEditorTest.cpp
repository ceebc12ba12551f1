/*
 * Checks edits of INI text held in memory. A ProfileChange describes one change and can report a
 * problem with it, the parser builds an index of the text, and the editor applies the change to
 * both, returning the whole new text or nothing when there is nothing to change. The tests compare
 * the result byte for byte or read it back through ProfileSnapshot. They cover line endings,
 * quoting, duplicates, and changes to be refused because they would alter the file's structure.
 */
#include "platform/kernel/ProfileEditor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/ProfileParser.h"
#include "platform/kernel/ProfileSnapshot.h"

namespace desk16 {
namespace {

using namespace std::string_literals;

// The index must come from the very text the editor receives, so each edit parses afresh.
std::optional<std::string> Edit(const std::string& text, const ProfileChange& change) {
  ProfileIndex index = ProfileParser::Parse(text);
  return ProfileEditor(text, index).Apply(change);
}

// The description appears only in failure messages. No name generator is given, so gtest numbers
// the cases and the wording is free.
struct EditCase {
  const char* what;
  std::string before;
  ProfileChange change;
  std::string after;
};

class ProfileEdits : public testing::TestWithParam<EditCase> {};

TEST_P(ProfileEdits, ChangeOnlyTheirOwnLine) {
  const EditCase& example = GetParam();
  ASSERT_FALSE(example.change.Problem().has_value()) << example.what;
  std::optional<std::string> edited = Edit(example.before, example.change);
  ASSERT_TRUE(edited.has_value()) << example.what;
  // Compares the whole text, so a byte changed anywhere else fails as well.
  EXPECT_EQ(*edited, example.after) << example.what;
}

// Setting a value touches the first matching key of the first matching section. Deleting a key
// removes all its copies in that section but leaves a later section of the same name alone, while
// deleting a section removes every copy. A new key takes over a missing final line ending: "k=1"
// becomes "k=1", LF, "j=2" with none after it. A new section always ends its lines. A lone CR at
// the end is completed to CR LF before anything is appended, and a file with mixed endings that
// begins with LF gets LF.
INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileEdits,
    testing::Values(
        EditCase{"a value keeps the key's spelling and blanks", "[s]\n  Key = old value  \n",
                 ProfileChange::SetValue("S", "key", "new"), "[s]\n  Key = new\n"},
        EditCase{"CRLF stays CRLF", "[a]\r\nk=1\r\n\r\n[b]\r\nx=2\r\n",
                 ProfileChange::SetValue("b", "y", "3"), "[a]\r\nk=1\r\n\r\n[b]\r\nx=2\r\ny=3\r\n"},
        EditCase{"a new key follows the section's last key", "[a]\nk=1\n; note\n\n[b]\n",
                 ProfileChange::SetValue("a", "j", "2"), "[a]\nk=1\nj=2\n; note\n\n[b]\n"},
        EditCase{"a new key in a section without keys", "[a]\n; c\n[b]\n",
                 ProfileChange::SetValue("a", "k", "1"), "[a]\nk=1\n; c\n[b]\n"},
        EditCase{"a new key after a last line without ending", "[a]\nk=1",
                 ProfileChange::SetValue("a", "j", "2"), "[a]\nk=1\nj=2"},
        EditCase{"a new section goes at the end after a blank line", "[a]\nk=1\n",
                 ProfileChange::SetValue("b", "x", "2"), "[a]\nk=1\n\n[b]\nx=2\n"},
        EditCase{"a new section after a last line without ending", "[a]\nk=1",
                 ProfileChange::SetValue("b", "x", "2"), "[a]\nk=1\n\n[b]\nx=2\n"},
        EditCase{"a new section after a blank line", "[a]\nk=1\r\n\r\n",
                 ProfileChange::SetValue("b", "x", "2"), "[a]\nk=1\r\n\r\n[b]\nx=2\n"},
        EditCase{"a new section in a CRLF file", "[a]\r\nk=1\r\n",
                 ProfileChange::SetValue("b", "x", "2"), "[a]\r\nk=1\r\n\r\n[b]\r\nx=2\r\n"},
        EditCase{"a new file", "", ProfileChange::SetValue(" b ", " x ", "2"), "[b]\nx=2\n"},
        EditCase{"a byte order mark alone", "\xEF\xBB\xBF", ProfileChange::SetValue("b", "x", "2"),
                 "\xEF\xBB\xBF[b]\nx=2\n"},
        EditCase{"an empty value", "[a]\nk=1\n", ProfileChange::SetValue("a", "k", ""),
                 "[a]\nk=\n"},
        EditCase{"the first matching section and key", "[a]\nk=1\nK=2\n[A]\nk=3\n",
                 ProfileChange::SetValue("A", "K", "4"), "[a]\nk=4\nK=2\n[A]\nk=3\n"},
        EditCase{"strange bytes elsewhere stay", "\xEF\xBB\xBF[a]\nbin=\0\xFF\n\xC3x\nk=1\n"s,
                 ProfileChange::SetValue("a", "k", "2"),
                 "\xEF\xBB\xBF[a]\nbin=\0\xFF\n\xC3x\nk=2\n"s},
        EditCase{"blanks at the ends are quoted", "[a]\n", ProfileChange::SetValue("a", "k", " x "),
                 "[a]\nk=\" x \"\n"},
        EditCase{"a quoted value is quoted again", "[a]\n",
                 ProfileChange::SetValue("a", "k", "'q'"), "[a]\nk=\"'q'\"\n"},
        EditCase{"deleting a key", "[a]\nk=1\nj=3\n", ProfileChange::DeleteKey("a", "K"),
                 "[a]\nj=3\n"},
        EditCase{"deleting a section with its comments", "; top\n[a]\nk=1\n; inner\n[b]\nx=2\n",
                 ProfileChange::DeleteSection("A"), "; top\n[b]\nx=2\n"},
        EditCase{"deleting the last section", "[a]\nk=1\n\n[b]\nx=2",
                 ProfileChange::DeleteSection("b"), "[a]\nk=1\n\n"},
        EditCase{"a new key after a lone CR at the end", "[s]\nk=1\r",
                 ProfileChange::SetValue("s", "k2", "v"), "[s]\nk=1\r\nk2=v"},
        EditCase{"a new key after a header ending in a lone CR", "[s]\r",
                 ProfileChange::SetValue("s", "k2", "v"), "[s]\r\nk2=v"},
        EditCase{"a new key in a CRLF file cut before its last LF", "[s]\r\nk=1\r",
                 ProfileChange::SetValue("s", "k2", "v"), "[s]\r\nk=1\r\nk2=v"},
        EditCase{"a new section in a CRLF file cut before its last LF", "[s]\r\nk=1\r",
                 ProfileChange::SetValue("t", "x", "2"), "[s]\r\nk=1\r\n\r\n[t]\r\nx=2\r\n"},
        EditCase{"deleting a key deletes every copy", "[a]\nk=1\nj=2\nK=3\n[a]\nk=4\n",
                 ProfileChange::DeleteKey("a", "k"), "[a]\nj=2\n[a]\nk=4\n"},
        EditCase{"deleting a section deletes every copy", "[a]\nk=1\n[b]\nx=2\n[A]\nk=3",
                 ProfileChange::DeleteSection("a"), "[b]\nx=2\n"}));

// Whatever the line endings, a write changes what its own key reads and nothing else.
TEST(ProfileEditor, KeepsEveryOtherKeyWhateverTheLineEndings) {
  // Covers LF, CR LF, a lone CR, no ending at all, and a header behind a byte order mark, because
  // appending to an unfinished last line could merge the new text into it.
  const std::string texts[] = {"[s]\nk=1\n", "[s]\r\nk=1\r\n", "[s]\nk=1\r",
                               "[s]\nk=1",   "[s]\r",          "[s]\r\nk=1\r",
                               "[s]",        "[s]\nk=1\n\r",   "\xEF\xBB\xBF[s]\r"};
  // In turn a new key in an existing section, a new section, and a key that some of the texts
  // already have and others lack.
  const ProfileChange changes[] = {ProfileChange::SetValue("s", "k2", "v"),
                                   ProfileChange::SetValue("t", "k2", "v"),
                                   ProfileChange::SetValue("s", "k", "v")};
  for (const std::string& text : texts) {
    for (const ProfileChange& change : changes) {
      std::string edited = Edit(text, change).value_or(text);
      ProfileSnapshot before(text);
      ProfileSnapshot after(edited);
      EXPECT_EQ(after.Value(change.Section(), change.Key()), change.Value()) << edited;
      for (std::string_view section : before.SectionNames()) {
        // Walks the names found before the edit, so a key that was lost or merged into another
        // line shows up as a changed value.
        for (std::string_view key : before.KeyNames(section)) {
          if (section != change.Section() || key != change.Key()) {
            EXPECT_EQ(after.Value(section, key), before.Value(section, key)) << edited;
          }
        }
      }
    }
  }
}

TEST(ProfileEditor, LeavesTheFileAloneWhenNothingChanges) {
  EXPECT_FALSE(Edit("[a]\nk=1\n", ProfileChange::SetValue("a", "k", "1")).has_value());
  // The value already reads as 1 despite the blanks and quotes, so the line is not rewritten in a
  // plainer form.
  EXPECT_FALSE(Edit("[a]\nk = \"1\"  \n", ProfileChange::SetValue("a", "k", "1")).has_value());
  EXPECT_FALSE(Edit("[a]\nk=1\n", ProfileChange::DeleteKey("a", "j")).has_value());
  EXPECT_FALSE(Edit("[a]\nk=1\n", ProfileChange::DeleteKey("b", "k")).has_value());
  EXPECT_FALSE(Edit("[a]\nk=1\n", ProfileChange::DeleteSection("b")).has_value());
}

TEST(ProfileEditor, EveryValueReadsBackExactlyAsWritten) {
  // Mixes values that need added quotes to survive reading, such as blanks at the ends or a
  // matching pair of quotes, with ones that only resemble syntax, such as "[x]" and ";x".
  const std::string values[] = {"plain", " lead",    "trail\t", "\"q\"", "'q'",
                                "\"",    "'x\"",     "",        "a=b",   "[x]",
                                ";x",    "\xFF\xFE", "\"\"",    " ",     "c:\\work\\demo.pas"};
  std::string text = "; keep\n[a]\nk=old\n";
  for (const std::string& value : values) {
    std::optional<std::string> edited = Edit(text, ProfileChange::SetValue("a", "k", value));
    // The text is carried over, so each value replaces the line the previous one left, quoted or
    // not. If the editor reports no change, the old text stays and the comparison below decides.
    text = edited.value_or(text);
    ProfileSnapshot snapshot(text);
    EXPECT_EQ(snapshot.Value("a", "k"), value) << "value [" << value << "] in\n" << text;
    EXPECT_TRUE(text.starts_with("; keep\n[a]\nk=")) << text;
  }
}

// A missing value stands for deleting the key, and a missing key for deleting the whole section.
struct RefusalCase {
  std::string section;
  std::optional<std::string> key;
  std::optional<std::string> value;
};

class RefusedChanges : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedChanges, WouldChangeTheFilesStructure) {
  const RefusalCase& example = GetParam();
  // The key is tested first, so neither optional is dereferenced unless it holds something.
  ProfileChange change =
      !example.key     ? ProfileChange::DeleteSection(example.section)
      : !example.value ? ProfileChange::DeleteKey(example.section, *example.key)
                       : ProfileChange::SetValue(example.section, *example.key, *example.value);
  EXPECT_TRUE(change.Problem().has_value())
      << "section [" << example.section << "] key [" << example.key.value_or("(none)") << "]";
}

// Each text would be read back as something else. The value "x", LF, "y=z" would add a key y; the
// key "k=j" would be read as k with the value "j=v"; "[k" would look like a header and " ;k" like
// a comment. The s suffix keeps the NUL bytes, at which a plain literal would end when converted
// to std::string.
INSTANTIATE_TEST_SUITE_P(
    Structure, RefusedChanges,
    testing::Values(RefusalCase{"a\nb", "k", "v"}, RefusalCase{"a\r", "k", "v"},
                    RefusalCase{"a\0"s, "k", "v"}, RefusalCase{"a]b", "k", "v"},
                    RefusalCase{"a]", std::nullopt, std::nullopt},
                    RefusalCase{"a\n[b", std::nullopt, std::nullopt}, RefusalCase{"a", "k\n", "v"},
                    RefusalCase{"a", "k\r", "v"}, RefusalCase{"a", "k\0"s, "v"},
                    RefusalCase{"a", "k=j", "v"}, RefusalCase{"a", "[k", "v"},
                    RefusalCase{"a", " ;k", "v"}, RefusalCase{"a", "", "v"},
                    RefusalCase{"a", " \t", "v"}, RefusalCase{"a", "k=", std::nullopt},
                    RefusalCase{"a", "k", "x\ny=z"}, RefusalCase{"a", "k", "x\r"},
                    RefusalCase{"a", "k", "x\0y"s}));

TEST(ProfileChange, AllowsEverythingThatKeepsTheStructure) {
  // Brackets and semicolons are harmless inside a name when they do not begin a key or close a
  // header, and a value may hold any of these since it contains no line break.
  EXPECT_FALSE(ProfileChange::SetValue("a[b", "k[;]", "=;[x]\t'\"").Problem().has_value());
  EXPECT_FALSE(ProfileChange::SetValue("", "k", "").Problem().has_value());
  // Names and values are bytes and need not be valid UTF-8.
  EXPECT_FALSE(ProfileChange::SetValue("\xFF", "\xC3", "\xFE").Problem().has_value());
}

}  // namespace
}  // namespace desk16
