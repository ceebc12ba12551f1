/*
 * Drives a RecentFileList through additions and removals and checks it from two sides: the names
 * it holds, read by EntryNames, and the File drop-down, dumped by DropDown and compared with
 * ExpectedDropDown. The window and menus come from the fixture. FileCount, MenuCount, MaxFiles and
 * MDIClient are static members that outlive a single list, so some tests set the counters by hand
 * before reusing a menu or window. The fixed cases pin down matching, command ids, labels and
 * redrawing; at the end a random test compares the list step by step with ReferenceList, a simple
 * model of the same rules.
 */
#include <cstring>
#include <random>

#include "tests/recent/RecentFixture.h"

namespace recent_test {
namespace {

using Names = std::vector<std::string>;

TEST_F(RecentListTest, AddingPutsNamesAtTheFrontAndKeepsTheLimit) {
  RecentFileList list(nullptr, 5);
  for (const char* name : {"a1", "b2", "c3", "d4", "e5"}) {
    list.AddFile(window, name);
  }
  EXPECT_EQ(EntryNames(list), (Names{"e5", "d4", "c3", "b2", "a1"}));
  // A sixth name that matches nothing drops the oldest.
  list.AddFile(window, "f6");
  EXPECT_EQ(EntryNames(list), (Names{"f6", "e5", "d4", "c3", "b2"}));
  // A name equal to the entry at index 2 moves it to the front; the others keep their order.
  list.AddFile(window, "d4");
  // The list was full, yet nothing is dropped: taking out the old d4 already made room for the new
  // one.
  EXPECT_EQ(EntryNames(list), (Names{"d4", "f6", "e5", "c3", "b2"}));
  EXPECT_EQ(RecentFileList::FileCount, 5);
  EXPECT_EQ(list.Count(), 5);
}

TEST_F(RecentListTest, MatchingIsByContainedTextAndTakesOnlyTheFirstMatch) {
  RecentFileList list(nullptr, 5);
  list.AddFile(window, "c:\\y\\a.pas");
  list.AddFile(window, "c:\\b.pas");
  list.AddFile(window, "c:\\z.pas");
  list.AddFile(window, "c:\\x\\a.pas");
  // a.pas matches c:\x\a.pas (index 0) and c:\y\a.pas (index 3): only index 0 goes.
  list.RemoveFile(window, "a.pas");
  EXPECT_EQ(EntryNames(list), (Names{"c:\\z.pas", "c:\\b.pas", "c:\\y\\a.pas"}));
  // Adding a.pas replaces the first entry containing it by the shorter name.
  list.AddFile(window, "a.pas");
  EXPECT_EQ(EntryNames(list), (Names{"a.pas", "c:\\z.pas", "c:\\b.pas"}));
  // A name longer than an entry never matches it; c:\a.pas matches c:\a.pas.bak.
  list.AddFile(window, "c:\\a.pas.bak");
  list.AddFile(window, "c:\\a.pas");
  // Only the .bak entry goes. The entry a.pas stays because it does not contain the longer
  // c:\a.pas; containment is tested in one direction only.
  EXPECT_EQ(EntryNames(list), (Names{"c:\\a.pas", "a.pas", "c:\\z.pas", "c:\\b.pas"}));
}

TEST_F(RecentListTest, AddingANameTakesOutItsEqualEntryBehindALongerMatch) {
  RecentFileList list(nullptr, 5);
  for (const char* name : {"d/a.pas", "d/x.pas", "d/a.pas.bak"}) {
    list.AddFile(window, name);
  }
  // d/a.pas.bak is the first match and goes by the rule; d/a.pas goes too, not listed twice.
  list.AddFile(window, "d/a.pas");
  // Before this addition the order was d/a.pas.bak, d/x.pas, d/a.pas, so both the first and the
  // last entry go and the new name takes the front: 3 - 2 + 1 = 2 entries.
  EXPECT_EQ(EntryNames(list), (Names{"d/a.pas", "d/x.pas"}));
  EXPECT_EQ(RecentFileList::FileCount, 2);
  EXPECT_EQ(DropDown(), ExpectedDropDown({"d/a.pas", "d/x.pas"}));
  // With a full list, an entry taken out leaves room: the oldest stays.
  for (const char* name : {"d/b", "d/c", "d/a.pas.bak"}) {
    list.AddFile(window, name);
  }
  list.AddFile(window, "d/a.pas");
  // Five entries were held before the last addition. Two went and one came, which leaves four,
  // with d/x.pas still at the end.
  EXPECT_EQ(EntryNames(list), (Names{"d/a.pas", "d/c", "d/b", "d/x.pas"}));
}

TEST_F(RecentListTest, AnEntrysOwnNameCanBeAddedAgainToMoveItToTheFront) {
  RecentFileList list(nullptr, 5);
  list.AddFile(window, "c:\\a.pas");
  list.AddFile(window, "c:\\b.pas");
  // The name handed in is the very string the entry it matches releases.
  auto* oldest = dynamic_cast<RecentFileItem*>(list.At(1));
  ASSERT_NE(oldest, nullptr);
  // AddFile must finish with the name, or copy it, before it frees the matching entry; otherwise
  // the new entry would be built from released memory.
  list.AddFile(window, oldest->GetName());
  EXPECT_EQ(EntryNames(list), (Names{"c:\\a.pas", "c:\\b.pas"}));
  EXPECT_EQ(DropDown(), ExpectedDropDown({"c:\\a.pas", "c:\\b.pas"}));
}

TEST_F(RecentListTest, RemovingANameThatMatchesNothingLeavesListAndMenuAlone) {
  RecentFileList list(nullptr, 5);
  list.AddFile(window, "a");
  // The foreign label marks item 5000. Any refresh of the block would write the entry's own label
  // over it, so finding the mark afterwards shows that the menu was not rewritten.
  ModifyMenu(file, 5000, MF_BYCOMMAND, 5000, "touched by the test");
  list.RemoveFile(window, "zzz");
  // An empty string is contained in every name, so without a special case this call would remove
  // the front entry.
  list.RemoveFile(window, "");
  EXPECT_EQ(EntryNames(list), (Names{"a"}));
  EXPECT_NE(DropDown().find("touched by the test"), std::string::npos);
}

TEST_F(RecentListTest, AnEmptyNameChangesNothingAndTouchesNoMenu) {
  RecentFileList list(nullptr, 5);
  list.AddFile(window, "a");
  ModifyMenu(file, 5000, MF_BYCOMMAND, 5000, "touched by the test");
  list.AddFile(window, "");
  list.AddFile(window, nullptr);
  EXPECT_EQ(EntryNames(list), (Names{"a"}));
  EXPECT_NE(DropDown().find("touched by the test"), std::string::npos);
}

TEST_F(RecentListTest, GetEntryNameAnswersTheNameBoundToACommandCutToTheBuffer) {
  RecentFileList list(nullptr, 5);
  list.AddFile(window, "c:\\work\\old.pas");
  list.AddFile(window, "c:\\work\\new.pas");
  char name[160] = "garbage";
  // Command ids run from 5000 in list order: new.pas, added last, answers to 5000 and old.pas to
  // 5001. With two entries, 5002 is the first id past the end; a failed lookup must also empty the
  // buffer.
  EXPECT_TRUE(list.GetEntryName(5001, name));
  EXPECT_STREQ(name, "c:\\work\\old.pas");
  EXPECT_FALSE(list.GetEntryName(5002, name));
  EXPECT_STREQ(name, "");
  EXPECT_FALSE(list.GetEntryName(4999, name));
  // Ids far beyond the block stay beyond it: the distance from 5000 does not fit a 16-bit
  // signed index.
  for (UINT command : {UINT{5000 + 32767}, UINT{5000 + 32768}, UINT{0xFFFF}}) {
    std::strcpy(name, "garbage");
    EXPECT_FALSE(list.GetEntryName(command, name)) << "command " << command;
    EXPECT_STREQ(name, "") << "command " << command;
  }
  // Six bytes hold five characters of c:\work\new.pas and the terminating zero. A cut name still
  // counts as found.
  char small[6];
  EXPECT_TRUE(list.GetEntryName(5000, small));
  EXPECT_STREQ(small, "c:\\wo");
}

TEST_F(RecentListTest, ConstructorClampsTheMaximumAndKeepsAnEarlierMdiClient) {
  struct Case {
    INT argument;
    INT maxFiles;
  };
  // The limit is kept within 1 to 9: 0 and -3 rise to 1, 12 falls to 9, and values inside the
  // range pass unchanged.
  for (Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{7, 7}, Case{9, 9}, Case{12, 9}}) {
    RecentFileList list(nullptr, c.argument);
    EXPECT_EQ(RecentFileList::MaxFiles, c.maxFiles) << "argument " << c.argument;
  }
  { RecentFileList list(HWND(0x1234), 5); }
  // A null client must not overwrite the handle that the previous list left in the static member.
  RecentFileList list(nullptr, 5);
  EXPECT_EQ(RecentFileList::MDIClient, HWND(0x1234));
}

TEST_F(RecentListTest, TheMenuBlockGrowsRelabelsAndShrinksAboveTheLastItem) {
  RecentFileList list(nullptr, 5);
  EXPECT_EQ(DropDown(), ExpectedDropDown({}));
  list.AddFile(window, "c:\\work\\a.pas");
  EXPECT_EQ(DropDown(), ExpectedDropDown({"c:\\work\\a.pas"}));
  list.AddFile(window, "c:\\work\\b.pas");
  list.AddFile(window, "c:\\work\\c.pas");
  EXPECT_EQ(DropDown(),
            ExpectedDropDown({"c:\\work\\c.pas", "c:\\work\\b.pas", "c:\\work\\a.pas"}));
  // Re-adding the name shown third relabels the three items and inserts or deletes none.
  list.AddFile(window, "c:\\work\\a.pas");
  EXPECT_EQ(DropDown(),
            ExpectedDropDown({"c:\\work\\a.pas", "c:\\work\\c.pas", "c:\\work\\b.pas"}));
  EXPECT_EQ(GetMenuItemCount(file), 14);
  // Removes the middle entry, so b.pas must move up from the third number to the second.
  list.RemoveFile(window, "c.pas");
  EXPECT_EQ(DropDown(), ExpectedDropDown({"c:\\work\\a.pas", "c:\\work\\b.pas"}));
  list.RemoveFile(window, "a.pas");
  list.RemoveFile(window, "b.pas");
  EXPECT_EQ(DropDown(), ExpectedDropDown({}));
  EXPECT_EQ(RecentFileList::MenuCount, 0);
}

TEST_F(RecentListTest, AmpersandsInNamesShowThemselvesAndTheNumberKeepsItsMnemonic) {
  RecentFileList list(nullptr, 5);
  list.AddFile(window, "/home/ann/R&D.pas");
  char label[64];
  GetMenuString(file, 5000, label, sizeof label, MF_BYCOMMAND);
  // The first ampersand marks the digit as the mnemonic; the one in the name is doubled so that
  // the menu draws it literally. The stored name keeps its single ampersand.
  EXPECT_STREQ(label, "&1 /home/ann/R&&D.pas");
  char name[RecentFileList::kNameBufferSize];
  list.GetEntryName(5000, name);
  EXPECT_STREQ(name, "/home/ann/R&D.pas");
}

TEST_F(RecentListTest, TheLongestNamesGetTheirWholeLabel) {
  RecentFileList list(nullptr, 9);
  std::string ampersands(RecentFileList::kMaxNameLength, '&');
  for (int i = 0; i < 9; ++i) {
    // The leading digit keeps the names distinct, so none contains another and all nine stay.
    list.AddFile(window, (std::to_string(i) + ampersands.substr(1)).c_str());
  }
  char label[400];
  // The label is the three characters of "&1 ", the name's digit, and every remaining ampersand
  // doubled. For a limit of 10 characters that would be 3 + 1 + 18 = 22.
  EXPECT_EQ(GetMenuString(file, 5000, label, sizeof label, MF_BYCOMMAND),
            3 + 1 + 2 * (RecentFileList::kMaxNameLength - 1));
}

TEST_F(RecentListTest, AMaximizedMdiChildMovesTheBlockToTheSecondDropDown) {
  // Static, so that the window procedure below can read it without a capture; a lambda with
  // captures does not convert to a plain function pointer.
  static bool maximized = true;
  WNDCLASS clientClass;
  clientClass.lpszClassName = "RecentTestMdiClient";
  clientClass.lpfnWndProc = [](HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MDIGETACTIVE) {
      return MdiActiveResult(HWND(0x0042), maximized ? TRUE : FALSE);
    }
    return DefWindowProc(client, message, wParam, lParam);
  };
  RegisterClass(&clientClass);
  HWND client = CreateWindow("RecentTestMdiClient", "", WS_CHILD, 0, 0, 10, 10, window, nullptr,
                             nullptr, nullptr);
  // The maximized child's system menu sits first on the bar; the File menu second.
  HMENU childSystem = MakeFileMenu();
  InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP, PopupMenuId(childSystem), "-");
  RecentFileList list(client, 5);
  list.AddFile(window, "a");
  EXPECT_EQ(DropDown(), ExpectedDropDown({"a"}));
  EXPECT_EQ(desk16::DumpMenu(childSystem), ExpectedDropDown({}));
  maximized = false;
  // With no maximized child the block belongs in the first drop-down, which has none yet. The
  // count must say so, or the update would take one item as already present there.
  RecentFileList::MenuCount = 0;
  list.AddFile(window, "b");
  EXPECT_EQ(desk16::DumpMenu(childSystem), ExpectedDropDown({"b", "a"}));
}

TEST_F(RecentListTest, AWindowWithoutAMenuStillKeepsTheList) {
  HWND bare = CreateWindow("RecentTestWindow", "bare", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                           nullptr, nullptr, nullptr);
  RecentFileList list(nullptr, 3);
  list.AddFile(bare, "a");
  list.AddFile(bare, "b");
  list.RemoveFile(bare, "a");
  EXPECT_EQ(EntryNames(list), (Names{"b"}));
  // The count follows the list even though there is no menu to show the entry in.
  EXPECT_EQ(RecentFileList::MenuCount, 1);
  DestroyWindow(bare);
}

TEST_F(RecentListTest, ASecondListTakesOverTheBlockTheFirstLeftInTheMenu) {
  {
    RecentFileList first(nullptr, 5);
    first.AddFile(window, "a");
    first.AddFile(window, "b");
    first.AddFile(window, "c");
  }
  EXPECT_EQ(RecentFileList::FileCount, 0);
  // Destroying the first list empties the file count but leaves its three items in the menu.
  // MenuCount has to survive, as it tells the next list how many items to reuse or delete: adding
  // x relabels one and removes two.
  EXPECT_EQ(RecentFileList::MenuCount, 3);
  RecentFileList second(nullptr, 5);
  char name[RecentFileList::kNameBufferSize];
  EXPECT_FALSE(second.GetEntryName(5000, name));
  second.AddFile(window, "x");
  EXPECT_EQ(DropDown(), ExpectedDropDown({"x"}));
  second.RemoveFile(window, "x");
  EXPECT_EQ(DropDown(), ExpectedDropDown({}));
}

TEST_F(RecentListTest, BuildMenuInsertsTheWholeBlockWithoutRedrawing) {
  static int framePaints = 0;
  WNDCLASS countingClass;
  countingClass.lpszClassName = "RecentTestFrameCounter";
  countingClass.lpfnWndProc = [](HWND counted, UINT message, WPARAM wParam, LPARAM lParam) {
    framePaints += message == WM_NCPAINT ? 1 : 0;
    return DefWindowProc(counted, message, wParam, lParam);
  };
  RegisterClass(&countingClass);
  HWND shown = CreateWindow("RecentTestFrameCounter", "shown", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                            nullptr, bar, nullptr, nullptr);
  ShowWindow(shown, SW_SHOW);
  UpdateWindow(shown);
  RecentFileList list(nullptr, 5);
  // Without a window the names enter the list and the menu stays untouched, which leaves the whole
  // block for BuildMenu to insert.
  list.AddFile(nullptr, "a");
  list.AddFile(nullptr, "b");
  RecentFileList::MenuCount = 0;
  // Forgets the frame paints caused by showing the window, so only those after BuildMenu count.
  framePaints = 0;
  list.BuildMenu(shown);
  UpdateWindow(shown);
  EXPECT_EQ(DropDown(), ExpectedDropDown({"b", "a"}));
  EXPECT_EQ(RecentFileList::MenuCount, 2);
  EXPECT_EQ(framePaints, 0);
  // The contrast to BuildMenu: an addition on a visible window repaints the frame, and exactly
  // once.
  list.AddFile(shown, "c");
  UpdateWindow(shown);
  EXPECT_EQ(DropDown(), ExpectedDropDown({"c", "b", "a"}));
  EXPECT_EQ(framePaints, 1);
  // Detaches the fixture's menu bar first, because DestroyWindow also destroys the menu attached
  // to a window.
  SetMenu(shown, nullptr);
  DestroyWindow(shown);
}

// A plain model of the list and of the drop-down's layout, checked after every step of random
// additions and removals over names that often contain one another.
class ReferenceList {
 public:
  explicit ReferenceList(size_t maxFiles) : maxFiles_(maxFiles) {}

  // A match makes room, so the oldest name is dropped only when nothing matched and the list is
  // full. Adding "a" to "ab", "b", "a" extracts "ab", then erases the equal "a", and gives "a",
  // "b".
  void Add(const std::string& name) {
    if (name.empty()) {
      return;
    }
    if (Extract(name)) {
      std::erase(names_, name);
    } else if (names_.size() >= maxFiles_) {
      names_.pop_back();
    }
    names_.insert(names_.begin(), name);
  }
  // Unlike Add, this leaves an equal entry behind a longer match: removing "a" from "ab", "a"
  // leaves "a".
  void Remove(const std::string& name) { Extract(name); }
  const Names& Entries() const { return names_; }

 private:
  bool Extract(const std::string& name) {
    for (auto at = names_.begin(); at != names_.end(); ++at) {
      // find reports an empty name at position 0 of any string, so the guard keeps Remove("") from
      // taking the front entry.
      if (!name.empty() && at->find(name) != std::string::npos) {
        names_.erase(at);
        return true;
      }
    }
    return false;
  }

  size_t maxFiles_;
  Names names_;
};

TEST_F(RecentListTest, RandomChangesMatchTheReferenceModel) {
  unsigned seed = std::random_device{}();
  // The seed differs on each run; the trace prints it with a failure so that the sequence can be
  // repeated.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const char alphabet[] = {'a', 'b', '&'};
  auto randomName = [&] {
    // Lengths 0 to 3 over three letters give only 40 different names, so repeats and containment
    // are frequent and about one name in four is empty. The ampersand brings label doubling into
    // play.
    std::string name(std::uniform_int_distribution<size_t>(0, 3)(random), 'a');
    for (char& c : name) {
      c = alphabet[std::uniform_int_distribution<size_t>(0, 2)(random)];
    }
    return name;
  };
  for (INT maxFiles = 1; maxFiles <= 9; ++maxFiles) {
    RecentFileList::FileCount = 0;
    RecentFileList::MenuCount = 0;
    RecentFileList list(nullptr, maxFiles);
    ReferenceList model(static_cast<size_t>(maxFiles));
    for (int step = 0; step < 300; ++step) {
      std::string name = randomName();
      bool adding = std::bernoulli_distribution(0.6)(random);
      if (adding) {
        list.AddFile(window, name.c_str());
        model.Add(name);
      } else {
        list.RemoveFile(window, name.c_str());
        model.Remove(name);
      }
      // Asserts stop at the first difference, since every later step would build on a list that
      // has already diverged.
      ASSERT_EQ(EntryNames(list), model.Entries())
          << "max " << maxFiles << " step " << step << (adding ? " add " : " remove ") << name;
      ASSERT_EQ(DropDown(), ExpectedDropDown(model.Entries()))
          << "max " << maxFiles << " step " << step << (adding ? " add " : " remove ") << name;
      ASSERT_EQ(list.Count(), RecentFileList::FileCount);
    }
    list.FreeAll();
    // With the file count at zero, UpdateMenu takes the whole block out. Items left behind would
    // not match the zeroed MenuCount of the next round and would show up in its drop-down.
    RecentFileList::FileCount = 0;
    list.UpdateMenu(window);
  }
}

}  // namespace
}  // namespace recent_test
