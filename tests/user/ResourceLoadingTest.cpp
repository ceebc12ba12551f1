/*
 * Checks that compiled resources are found by name or number and that menu templates turn into
 * working menus. The LoadMenu tests start a Platform, look a menu up through kInstance and compare
 * its dump with a hand-built twin or with literal text. The LoadMenuIndirect tests skip the lookup
 * and pass raw bytes: first a valid template cut at every length, then templates that each break
 * one rule. The Platform is declared first in these tests, so it outlives the menus made in them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/api/menu.h"
#include "platform/api/resource.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/user/Platform.h"
#include "platform/user/menus/MenuDump.h"
#include "tests/user/TestResourceIds.h"

namespace {

const HINSTANCE kInstance(uint16_t{1});

// The "File" menu of TestResources.rc, built item by item.
HMENU FileMenuByHand() {
  // Both drop-downs end up attached to the bar, so the caller destroys only the bar. Order, ids
  // and flags must match the script, because the comparison is of dumped text.
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, CM_FILENEW, "&New");
  AppendMenu(file, MF_STRING, CM_FILEOPEN, "&Open...");
  // MF_STRING is zero, so an item given only MF_GRAYED or MF_CHECKED is still a text item.
  AppendMenu(file, MF_GRAYED, CM_FILESAVE, "&Save");
  AppendMenu(file, MF_CHECKED, CM_FILESAVEAS, "Save &as...");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_GRAYED | MF_CHECKED, CM_FILEPRINT, "&Print\tCtrl+P");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_STRING, CM_FILEEXIT, "E&xit");
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  HMENU help = CreatePopupMenu();
  HMENU more = CreatePopupMenu();
  AppendMenu(more, MF_STRING, 901, "&About");
  // A drop-down inside a drop-down makes the comparison cover nesting below the first level.
  AppendMenu(help, MF_POPUP, PopupMenuId(more), "&More");
  AppendMenu(bar, MF_POPUP, PopupMenuId(help), "&Help");
  return bar;
}

TEST(LoadMenu, CompiledMenuEqualsTheSameMenuBuiltByHand) {
  desk16::Platform platform;
  HMENU loaded = LoadMenu(kInstance, "File");
  HMENU byHand = FileMenuByHand();
  ASSERT_TRUE(loaded);
  // The two menus have different handles, so equality is judged on their dumps.
  EXPECT_EQ(desk16::DumpMenu(loaded), desk16::DumpMenu(byHand));
  DestroyMenu(loaded);
  DestroyMenu(byHand);
}

TEST(LoadMenu, FindsNamesWithoutRegardToCaseAndNumbersByNumber) {
  desk16::Platform platform;
  struct Case {
    LPCSTR name;
    bool found;
  };
  // "Fil" and "Files" catch a lookup that accepts a prefix in either direction. IDM_NUMBERED is 7,
  // so the missing number tried is 107.
  const Case cases[] = {
      {"File", true},
      {"fILE", true},
      {"Fil", false},
      {"Files", false},
      {"", false},
      {MAKEINTRESOURCE(IDM_NUMBERED), true},
      {MAKEINTRESOURCE(IDM_NUMBERED + 100), false},
      {"Open File", false},  // a dialog, not a menu
      {nullptr, false},
  };
  for (const Case& test : cases) {
    HMENU menu = LoadMenu(kInstance, test.name);
    // A numbered name is a small integer held in a pointer and cannot be streamed as text, so it
    // is labelled "#". A null name passes the same test, which keeps it from being printed as a
    // string.
    EXPECT_EQ(static_cast<bool>(menu), test.found) << (IS_INTRESOURCE(test.name) ? "#" : test.name);
    DestroyMenu(menu);
  }
}

TEST(LoadMenu, LoadedMenuIsTheModelTheMenuServicesEdit) {
  desk16::Platform platform;
  HMENU bar = LoadMenu(kInstance, "File");
  HMENU file = GetSubMenu(bar, 0);
  INT exitPosition = GetMenuItemCount(file) - 1;
  ASSERT_EQ(GetMenuItemID(file, exitPosition), CM_FILEEXIT);
  // The drop-down has eight items, so exitPosition is 7. The separator goes in at 7 and pushes
  // Exit to 8; the next insertion, at 8, lands between the two.
  ASSERT_TRUE(InsertMenu(file, exitPosition, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
  ASSERT_TRUE(InsertMenu(file, exitPosition + 1, MF_BYPOSITION, 5000, "&1 /home/ann/a.pas"));
  EXPECT_TRUE(DeleteMenu(file, CM_FILEPRINT, MF_BYCOMMAND));
  std::string dump = desk16::DumpMenu(bar);
  // With Print gone, three separators stand in a row; the text sought begins at the second of
  // them.
  EXPECT_NE(dump.find("  ---\n  ---\n  5000 &1 /home/ann/a.pas\n  108 E&xit\n"), std::string::npos)
      << dump;
  EXPECT_EQ(dump.find("Print"), std::string::npos);
  DestroyMenu(bar);
}

TEST(FindResource, FindsDialogTemplatesByNameAndNumberAndNotAsMenus) {
  std::optional<ResourceBytes> dialog =
      desk16::FindResource(kInstance, desk16::ResourceType::Dialog, "open file");
  ASSERT_TRUE(dialog);
  // Guards the read of byte 4 below, and stops the test if the template is too short for it.
  ASSERT_GT(dialog->size, 5u);
  EXPECT_EQ(dialog->data[4], 3) << "item count";
  EXPECT_TRUE(
      desk16::FindResource(kInstance, desk16::ResourceType::Dialog, MAKEINTRESOURCE(IDD_NUMBERED)));
  EXPECT_FALSE(desk16::FindResource(kInstance, desk16::ResourceType::Menu, "Open File"));
  // Menu 7 exists but dialog 7 does not, as the numbered dialog is 8: a number is looked up within
  // one resource type.
  EXPECT_FALSE(
      desk16::FindResource(kInstance, desk16::ResourceType::Dialog, MAKEINTRESOURCE(IDM_NUMBERED)));
}

// A template with a drop-down holding two items, then an item on the bar.
const std::vector<BYTE> kValid = {
    0,
    0,
    0,
    0,  // header
    MF_POPUP,
    0,
    'F',
    0,  // drop-down "F"
    0,
    0,
    1,
    0,
    'a',
    0,  // item 1 "a"
    MF_END | MF_GRAYED,
    0,
    2,
    0,
    'b',
    0,  // item 2 "b", last of the drop-down
    MF_END,
    0,
    3,
    0,
    'c',
    0,  // item 3 "c", last of the bar
};

TEST(LoadMenuIndirect, BuildsTheTemplateAndFailsOnEveryShorterPrefix) {
  desk16::Platform platform;
  HMENU menu = LoadMenuIndirect(kValid.data(), kValid.size());
  ASSERT_TRUE(menu);
  EXPECT_EQ(desk16::DumpMenu(menu), "popup F\n  1 a\n  2 (grayed) b\n3 c\n");
  DestroyMenu(menu);
  // The whole template is 26 bytes. At 20 the drop-down is complete, but the bar still has no item
  // with MF_END, so even a cut on an item boundary must fail.
  for (size_t size = 0; size < kValid.size(); ++size) {
    // A copy of exactly size bytes, so that the sanitizer sees any read past the end.
    std::vector<BYTE> prefix(kValid.begin(), kValid.begin() + size);
    EXPECT_FALSE(LoadMenuIndirect(prefix.data(), prefix.size())) << size << " bytes";
  }
  // A null pointer must fail even when the size claims there are bytes to read.
  EXPECT_FALSE(LoadMenuIndirect(nullptr, 10));
}

TEST(LoadMenuIndirect, MalformedTemplatesFail) {
  desk16::Platform platform;
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  };
  std::vector<BYTE> tooDeep = {0, 0, 0, 0};
  // Each drop-down is the last item of its level and holds the next one, so the template breaks no
  // rule but depth. A limit of N gives N nested drop-downs, with item x inside the innermost.
  for (int level = 0; level < desk16::kMenuTemplateDepthLimit; ++level) {
    tooDeep.insert(tooDeep.end(), {MF_POPUP | MF_END, 0, 'p', 0});
  }
  tooDeep.insert(tooDeep.end(), {MF_END, 0, 1, 0, 'x', 0});
  // Words are stored low byte first: version, header size, then each item's flags.
  // HIBYTE(MF_SEPARATOR) in the second flag byte therefore sets MF_SEPARATOR on the drop-down.
  const Case cases[] = {
      {"version 1", {1, 0, 0, 0, MF_END, 0, 1, 0, 'x', 0}},
      {"header size 4", {0, 0, 4, 0, MF_END, 0, 1, 0, 'x', 0}},
      {"unknown flag", {0, 0, 0, 0, MF_END | 0x01, 0x40, 1, 0, 'x', 0}},
      {"bitmap item", {0, 0, 0, 0, MF_END | MF_BITMAP, 0, 1, 0, 'x', 0}},
      {"separator drop-down",
       {0, 0, 0, 0, MF_END | MF_POPUP, HIBYTE(MF_SEPARATOR), 'x', 0, MF_END, 0, 1, 0, 'y', 0}},
      {"no end flag", {0, 0, 0, 0, 0, 0, 1, 0, 'x', 0}},
      {"text without NUL", {0, 0, 0, 0, MF_END, 0, 1, 0, 'x', 'y'}},
      {"drop-downs too deep", tooDeep},
  };
  for (const Case& test : cases) {
    EXPECT_FALSE(LoadMenuIndirect(test.bytes.data(), test.bytes.size())) << test.what;
  }
}

}  // namespace
