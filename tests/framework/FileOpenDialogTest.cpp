#include <cstring>
#include <string>

#include "platform/api/controls.h"
#include "platform/api/gdi.h"
#include "platform/framework/FileOpenDialog.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/framework/ScratchTree.h"

namespace desk16 {
namespace {

class FileOpenDialogTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    UseDisplay();
    tree.AddFile("first.pas");
  }
  // Runs code at the dialog's next wait for input, with the active window at that moment.
  void AtNextInput(std::function<void(HWND active)> code) {
    display.Feed([code](InputSink&) { code(GetActiveWindow()); });
  }
  static std::string ItemText(HWND dialog, INT id) {
    char text[FileOpenDialog::kNameBufferSize] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
  }

  // The text of item index of list id, or of its selection when index is kSelected.
  static constexpr LRESULT kSelected = -1;
  static std::string ListItem(HWND dialog, INT id, LRESULT index) {
    HWND list = GetDlgItem(dialog, id);
    if (index == kSelected) {
      index = SendMessage(list, LB_GETCURSEL, 0, 0);
    }
    char name[FileOpenDialog::kNameBufferSize] = {};
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), PointerParameter(name));
    return name;
  }

  ScratchTree tree;
};

// A line break can reach the edit only by a program or a paste, never by typing; OK refuses it
// in a message box over the dialog, which stays open, and Cancel then leaves the buffer alone.
TEST_F(FileOpenDialogTest, ANameHoldingALineBreakIsRefusedAndTheDialogStays) {
  for (const char* name : {"two\nlines", "carriage\rreturn"}) {
    SCOPED_TRACE(name);
    std::string start = tree.Path("*.pas");
    char buffer[FileOpenDialog::kNameBufferSize];
    std::strcpy(buffer, start.c_str());
    HWND dialogWindow;
    HWND boxWindow;
    AtNextInput([&](HWND active) {
      dialogWindow = active;
      SetDlgItemText(active, FileOpenDialog::kNameEditId, name);
    });
    FeedKey(VK_RETURN);
    AtNextInput([&](HWND active) { boxWindow = active; });
    FeedKey(VK_RETURN);
    FeedKey(VK_ESCAPE);
    FileOpenDialog dialog(nullptr, buffer);
    EXPECT_EQ(dialog.Execute(), 0);
    EXPECT_NE(boxWindow, dialogWindow);
    EXPECT_FALSE(IsWindow(boxWindow));
    EXPECT_EQ(std::string(buffer), start);
  }
}

// OK on a directory that cannot be read says so in a box over the dialog; the dialog then still
// lists the directory it was in.
TEST_F(FileOpenDialogTest, AnUnreadableDirectoryIsReportedAndTheDialogStaysWhereItWas) {
  tree.AddDirectory("Locked");
  if (!tree.DenyAccess("Locked")) {
    GTEST_SKIP() << "this user reads a directory without permissions";
  }
  char buffer[FileOpenDialog::kNameBufferSize];
  std::strcpy(buffer, tree.Path("*.pas").c_str());
  HWND dialogWindow;
  HWND boxWindow;
  HWND activeAfterBox;
  std::string directoryAfterBox;
  AtNextInput([&](HWND active) {
    dialogWindow = active;
    SetDlgItemText(active, FileOpenDialog::kNameEditId, "Locked");
  });
  FeedKey(VK_RETURN);
  AtNextInput([&](HWND active) { boxWindow = active; });
  FeedKey(VK_RETURN);
  AtNextInput([&](HWND active) {
    activeAfterBox = active;
    directoryAfterBox = ItemText(active, FileOpenDialog::kDirectoryStaticId);
  });
  FeedKey(VK_ESCAPE);
  FileOpenDialog dialog(nullptr, buffer);
  EXPECT_EQ(dialog.Execute(), 0);
  EXPECT_NE(boxWindow, dialogWindow);
  EXPECT_EQ(activeAfterBox, dialogWindow);
  EXPECT_EQ(directoryAfterBox, tree.Root());
}

// A keyboard user changes directory from the Directories list: Enter there opens the selected
// entry, as a double-click does, and the dialog stays open on the new directory.
TEST_F(FileOpenDialogTest, EnterInTheDirectoriesListOpensTheSelectedDirectory) {
  tree.AddDirectory("Sub");
  tree.AddFile("Sub/inner.pas");
  char buffer[FileOpenDialog::kNameBufferSize];
  std::strcpy(buffer, tree.Path("*.pas").c_str());
  std::string directory;
  std::string firstFile;
  AtNextInput([&](HWND active) {
    HWND list = GetDlgItem(active, FileOpenDialog::kDirectoryListId);
    SetFocus(list);
    SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                PointerParameter(const_cast<char*>("[Sub]")));
  });
  FeedKey(VK_RETURN);
  AtNextInput([&](HWND active) {
    directory = ItemText(active, FileOpenDialog::kDirectoryStaticId);
    firstFile = ListItem(active, FileOpenDialog::kFileListId, 0);
  });
  FeedKey(VK_ESCAPE);
  FileOpenDialog dialog(nullptr, buffer);
  EXPECT_EQ(dialog.Execute(), 0);
  EXPECT_EQ(directory, tree.Path("Sub"));
  EXPECT_EQ(firstFile, "inner.pas");
}

// A letter typed in the Directories list finds a directory by its name, not by the bracket it
// is shown in.
TEST_F(FileOpenDialogTest, ALetterInTheDirectoriesListFindsADirectoryByItsName) {
  for (const char* directory : {"alpha", "sub"}) {
    tree.AddDirectory(directory);
  }
  char buffer[FileOpenDialog::kNameBufferSize];
  std::strcpy(buffer, tree.Path("*.pas").c_str());
  std::string selected;
  AtNextInput([](HWND active) { SetFocus(GetDlgItem(active, FileOpenDialog::kDirectoryListId)); });
  FeedKey('S', "s");
  AtNextInput([&](HWND active) {
    selected = ListItem(active, FileOpenDialog::kDirectoryListId, kSelected);
  });
  FeedKey(VK_ESCAPE);
  FileOpenDialog dialog(nullptr, buffer);
  EXPECT_EQ(dialog.Execute(), 0);
  EXPECT_EQ(selected, "[sub]");
}

// A directory whose path is wider than its line keeps its own name in view: the start of the
// path gives way, and what is shown fits the line.
TEST_F(FileOpenDialogTest, ALongDirectoryPathKeepsItsLastPartInView) {
  tree.AddDirectory("first-long-directory/second-long-one/current");
  std::string start = tree.Path("first-long-directory/second-long-one/current/*.pas");
  ASSERT_LT(start.size(), FileOpenDialog::kNameBufferSize);
  char buffer[FileOpenDialog::kNameBufferSize];
  std::strcpy(buffer, start.c_str());
  std::string shown;
  LONG lineWidth = 0;
  LONG shownWidth = 0;
  AtNextInput([&](HWND active) {
    HWND line = GetDlgItem(active, FileOpenDialog::kDirectoryStaticId);
    shown = ItemText(active, FileOpenDialog::kDirectoryStaticId);
    RECT area;
    GetClientRect(line, &area);
    lineWidth = area.right;
    HDC dc = GetDC(line);
    shownWidth = LOWORD(GetTextExtent(dc, shown.c_str(), static_cast<INT>(shown.size())));
    ReleaseDC(line, dc);
  });
  FeedKey(VK_ESCAPE);
  FileOpenDialog dialog(nullptr, buffer);
  EXPECT_EQ(dialog.Execute(), 0);
  EXPECT_TRUE(shown.starts_with("/...")) << shown;
  EXPECT_TRUE(shown.ends_with("/current")) << shown;
  EXPECT_LE(shownWidth, lineWidth);
}

TEST_F(FileOpenDialogTest, TheEditShowsTheStartsLastPartAndTheStaticItsDirectory) {
  std::string start = tree.Path("first.pas");
  char buffer[FileOpenDialog::kNameBufferSize];
  std::strcpy(buffer, start.c_str());
  std::string edit;
  std::string directory;
  DWORD selection = 0;
  AtNextInput([&](HWND active) {
    edit = ItemText(active, FileOpenDialog::kNameEditId);
    directory = ItemText(active, FileOpenDialog::kDirectoryStaticId);
    selection = static_cast<DWORD>(
        SendDlgItemMessage(active, FileOpenDialog::kNameEditId, EM_GETSEL, 0, 0));
    EXPECT_EQ(GetFocus(), GetDlgItem(active, FileOpenDialog::kNameEditId));
  });
  FeedKey(VK_RETURN);
  FileOpenDialog dialog(nullptr, buffer);
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(edit, "first.pas");
  // The whole name is selected, for typing over.
  EXPECT_EQ(LOWORD(selection), 0);
  EXPECT_EQ(HIWORD(selection), edit.size());
  EXPECT_EQ(directory, tree.Root());
  EXPECT_EQ(std::string(buffer), start);
}

}  // namespace
}  // namespace desk16
