/*
 * Checks how the text of a control or menu item is reduced to the name a user sees, and how such a
 * name is matched against a pattern with stars.
 */
#include "platform/display/named/ShownText.h"

#include <gtest/gtest.h>

namespace desk16 {
namespace {

TEST(ShownTextTest, LabelsLoseTheirMnemonicMarksAndShortcuts) {
  EXPECT_EQ(ShownText::Of("File &name:"), "File name:");
  EXPECT_EQ(ShownText::Of("&1 /home/ann/a.pas"), "1 /home/ann/a.pas");
  // A doubled mark stands for one literal ampersand, while a mark with nothing after it is kept.
  EXPECT_EQ(ShownText::Of("&1 R&&D.pas"), "1 R&D.pas");
  EXPECT_EQ(ShownText::Of("&Open...\tCtrl+O"), "Open...");
  EXPECT_EQ(ShownText::Of("ends in &"), "ends in &");
}

TEST(ShownTextTest, AStarStandsForAnyRunOfCharacters) {
  struct Case {
    const char* shown;
    const char* name;
    bool matches;
  };
  // The whole text must match: in "aXbXb" the star has to run past the first b, and in "ab" the
  // last star matches nothing.
  const Case cases[] = {
      {"Open...", "Open...", true},
      {"Open...", "Open", false},
      {"2 /tmp/x/first.pas", "2 *", true},
      {"2 /tmp/x/first.pas", "1 *", false},
      {"1 /a/second.pas", "1 *second.pas", true},
      {"1 /a/second.pas.bak", "1 *second.pas", false},
      {"a-b-c", "a*b*c", true},
      {"a-c-b", "a*b*c", false},
      {"abc", "*", true},
      {"", "*", true},
      {"aXbXb", "a*b", true},
      {"ab", "a*b*", true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ShownText::Matches(test.shown, test.name), test.matches)
        << test.shown << " ~ " << test.name;
  }
}

}  // namespace
}  // namespace desk16
