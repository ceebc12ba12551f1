#include <cstring>
#include <string>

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

TEST_F(FileOpenDialogTest, TheEditShowsTheStartsLastPartAndTheStaticItsDirectory) {
  std::string start = tree.Path("first.pas");
  char buffer[FileOpenDialog::kNameBufferSize];
  std::strcpy(buffer, start.c_str());
  std::string edit;
  std::string directory;
  AtNextInput([&](HWND active) {
    char text[FileOpenDialog::kNameBufferSize] = {};
    GetDlgItemText(active, FileOpenDialog::kNameEditId, text, sizeof text);
    edit = text;
    GetDlgItemText(active, FileOpenDialog::kDirectoryStaticId, text, sizeof text);
    directory = text;
    EXPECT_EQ(GetFocus(), GetDlgItem(active, FileOpenDialog::kNameEditId));
  });
  FeedKey(VK_RETURN);
  FileOpenDialog dialog(nullptr, buffer);
  EXPECT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(edit, "first.pas");
  EXPECT_EQ(directory, tree.Root());
  EXPECT_EQ(std::string(buffer), start);
}

}  // namespace
}  // namespace desk16
