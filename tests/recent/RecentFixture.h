// A main window with the test program's File menu, and a fresh recent-files state.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/menu.h"
#include "platform/api/user.h"
#include "platform/user/Platform.h"
#include "platform/user/menus/MenuDump.h"
#include "recent/RecentFileList.h"

namespace recent_test {

// The drop-down's own ten items, as the program defines them.
inline const char* const kOwnItems =
    "101 &New\n"
    "102 &Open...\n"
    "103 &Save\n"
    "104 Save &as...\n"
    "---\n"
    "105 &Print...\n"
    "106 Page se&tup...\n"
    "107 P&rinter setup...\n"
    "---\n";
// Kept apart from the other items because ExpectedDropDown puts the block of names between them
// and this one.
inline const char* const kExitItem = "108 E&xit\n";

// Ids, labels and order must stay in step with kOwnItems and kExitItem: DropDown dumps this menu,
// while ExpectedDropDown builds its text from those constants.
inline HMENU MakeFileMenu() {
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 101, "&New");
  AppendMenu(file, MF_STRING, 102, "&Open...");
  AppendMenu(file, MF_STRING, 103, "&Save");
  AppendMenu(file, MF_STRING, 104, "Save &as...");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_STRING, 105, "&Print...");
  AppendMenu(file, MF_STRING, 106, "Page se&tup...");
  AppendMenu(file, MF_STRING, 107, "P&rinter setup...");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_STRING, 108, "E&xit");
  return file;
}

// The drop-down's text with the given names shown as the block.
inline std::string ExpectedDropDown(const std::vector<std::string>& names) {
  std::string text = kOwnItems;
  for (size_t index = 0; index < names.size(); ++index) {
    // An ampersand in a name is doubled, since a single one would mark a mnemonic in a menu label:
    // "a&b" becomes "a&&b".
    std::string label;
    for (char c : names[index]) {
      label += c;
      if (c == '&') {
        label += '&';
      }
    }
    // Ids count from 5000 but the shown digits from 1, so index 0 gives id 5000 with "&1". That
    // ampersand is added after the doubling and stays single, as it marks the digit as the
    // mnemonic.
    text += std::to_string(5000 + index) + " &" + std::to_string(index + 1) + " " +
            desk16::EscapeLabel(label) + "\n";
  }
  // The block brings its own closing separator; with no names the text is just that of the menu
  // MakeFileMenu builds.
  if (!names.empty()) {
    text += "---\n";
  }
  return text + kExitItem;
}

class RecentListTest : public testing::Test {
 protected:
  // The list's state is static and outlives a test, so it is put back before each one.
  void SetUp() override {
    RecentFileList::MaxFiles = 5;
    RecentFileList::MDIClient = nullptr;
    RecentFileList::FileCount = 0;
    RecentFileList::MenuCount = 0;
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "RecentTestWindow";
    RegisterClass(&windowClass);
    bar = CreateMenu();
    file = MakeFileMenu();
    AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
    window = CreateWindow("RecentTestWindow", "RFL Test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                          nullptr, bar, nullptr, nullptr);
    ASSERT_TRUE(IsWindow(window));
  }
  void TearDown() override { DestroyWindow(window); }

  std::string DropDown() const { return desk16::DumpMenu(file); }

  std::vector<std::string> EntryNames(RecentFileList& list) const {
    std::vector<std::string> names;
    for (INT index = 0; index < RecentFileList::FileCount; ++index) {
      // The call below passes no length, so the buffer takes its size from the list's own
      // constant.
      char name[RecentFileList::kNameBufferSize];
      list.GetEntryName(CM_RECENTFILE + index, name);
      names.push_back(name);
    }
    return names;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so the menu and
  // window calls in both run while it exists.
  desk16::Platform platform;
  HMENU bar;
  HMENU file;
  HWND window;
};

}  // namespace recent_test
