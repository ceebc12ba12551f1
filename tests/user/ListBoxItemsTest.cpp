/*
 * Fills a list of strings in two ways and checks the order it ends in, then looks strings up by
 * prefix, and separately matches names against wildcard patterns. The list tests add items with an
 * ordering chosen for each call, then read the result back by index, so insertion, counting and
 * access are exercised together. The pattern test shares nothing with them: it is a table of
 * pattern, name and expected answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/controls/ListBoxItems.h"
#include "platform/user/controls/WildcardPattern.h"

namespace desk16 {
namespace {

std::vector<std::string> Texts(const ListBoxItems& items) {
  std::vector<std::string> texts;
  for (size_t index = 0; index < items.Count(); ++index) {
    texts.push_back(items.At(index).text);
  }
  return texts;
}

TEST(ListBoxItemsTest, SortingIgnoresCaseAndKeepsEqualStringsInArrivalOrder) {
  const std::vector<std::string> arrivals = {"beta",  "Alpha", "[src]", "ALPHA",
                                             "alpha", "Zed",   "b",     "10.txt"};
  // The bracket (0x5B) stands before every "alpha", which fits letters compared in lower case
  // (0x61 and up); compared in upper case, "[src]" would come after "Zed". The three spellings of
  // alpha compare equal, so they keep the order in which they arrived.
  const std::vector<std::string> sorted = {"10.txt", "[src]", "Alpha", "ALPHA",
                                           "alpha",  "b",     "beta",  "Zed"};
  ListBoxItems oneByOne;
  for (const std::string& text : arrivals) {
    oneByOne.Add(ListBoxItem{text}, Ordering::Sorted);
  }
  EXPECT_EQ(Texts(oneByOne), sorted);

  // A bulk fill into a box that already holds some strings agrees with adding them singly.
  ListBoxItems bulk;
  bulk.Add(ListBoxItem{"Alpha"}, Ordering::Sorted);
  bulk.Add(ListBoxItem{"beta"}, Ordering::Sorted);
  std::vector<ListBoxItem> rest;
  for (const char* text : {"[src]", "ALPHA", "alpha", "Zed", "b", "10.txt"}) {
    rest.push_back(ListBoxItem{text});
  }
  // The answer is the index of the last string given, not of the last row. "10.txt" arrives last
  // but sorts first, so the index must be 0, the same as the last single Add returns.
  std::optional<size_t> last = bulk.AddMany(rest, Ordering::Sorted);
  ListBoxItems singly;
  singly.Add(ListBoxItem{"Alpha"}, Ordering::Sorted);
  singly.Add(ListBoxItem{"beta"}, Ordering::Sorted);
  size_t lastSingly = 0;
  for (const ListBoxItem& item : rest) {
    lastSingly = singly.Add(item, Ordering::Sorted);
  }
  EXPECT_EQ(Texts(bulk), Texts(singly));
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(bulk.At(*last).text, "10.txt");
  EXPECT_EQ(*last, lastSingly);
}

TEST(ListBoxItemsTest, PrefixSearchStartsAfterAnIndexAndWrapsRound) {
  ListBoxItems items;
  for (const char* text : {"apple", "Banana", "blueberry", "cherry", "Beet"}) {
    items.Add(ListBoxItem{text}, Ordering::AsGiven);
  }
  EXPECT_EQ(items.FindPrefix("b", ListBoxItems::kEnd), 1u);
  // The search begins at index 2, so the row at the start index is looked at last: "blueberry" is
  // found before "Banana".
  EXPECT_EQ(items.FindPrefix("B", 1), 2u);
  EXPECT_EQ(items.FindPrefix("b", 4), 1u);    // wraps
  EXPECT_EQ(items.FindPrefix("CHE", 3), 3u);  // itself, after going round
  EXPECT_EQ(items.FindPrefix("x", ListBoxItems::kEnd), std::nullopt);
  // With five items the valid indexes are 0 to 4. An insert at 9 is refused rather than moved to
  // the end, and 5 is the first index that Remove must refuse.
  EXPECT_EQ(items.Insert(9, ListBoxItem{"late"}), std::nullopt);
  EXPECT_FALSE(items.Remove(5));
}

// A directory is shown as "[name]"; a user typing its first letter means the name, not the
// bracket. A file whose name is written in brackets is matched as it is written.
TEST(ListBoxItemsTest, PrefixSearchReadsADirectoryByTheNameInsideItsBrackets) {
  ListBoxItems items;
  items.Add(ListBoxItem{"[..]", EntryKind::Directory}, Ordering::AsGiven);
  items.Add(ListBoxItem{"[Src]", EntryKind::Directory}, Ordering::AsGiven);
  items.Add(ListBoxItem{"[sub]", EntryKind::File}, Ordering::AsGiven);
  items.Add(ListBoxItem{"sub.pas", EntryKind::File}, Ordering::AsGiven);
  EXPECT_EQ(items.FindPrefix("s", ListBoxItems::kEnd), 1u);
  EXPECT_EQ(items.FindPrefix("s", 1), 3u) << "the bracketed file is not read as a directory";
  EXPECT_EQ(items.FindPrefix("[s", 1), 2u) << "as written still matches";
  EXPECT_EQ(items.FindPrefix(".", ListBoxItems::kEnd), 0u);
  EXPECT_EQ(items.FindPrefix("]", ListBoxItems::kEnd), std::nullopt);
}

TEST(WildcardPatternTest, MatchesNamesWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A star may take no characters at all, as ".pas" shows. In "aXbYbZc" the last star still has to
  // reach the closing c, and without that c the same pattern fails.
  const Case cases[] = {
      {"*.pas", "DEMO.PAS", true},
      {"*.pas", "demo.pascal", false},
      {"*.pas", ".pas", true},
      {"d?mo.*", "demo.txt", true},
      {"d?mo.*", "dmo.txt", false},
      {"*", "", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"?.txt", "\xC3\xA9.txt", true},  // one character of two bytes
      {"??.txt", "\xC3\xA9.txt", false},
      {"*.txt", "bad\xFF.txt", true},             // a byte that is not UTF-8 is a character
      {"\xC3\xA9*", "\xC3\x89t\xC3\xA9", false},  // beyond ASCII, case is not folded
  };
  for (const Case& each : cases) {
    EXPECT_EQ(WildcardPattern(each.pattern).Matches(each.name), each.matches)
        << each.pattern << " against " << each.name;
  }
}

}  // namespace
}  // namespace desk16
