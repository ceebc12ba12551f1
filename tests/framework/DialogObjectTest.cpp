/*
 * Runs modal dialogs against input queued in advance and checks how they end and how their
 * controls are found by id. Keys and callbacks have to be fed before Execute, because it returns
 * only when the dialog has ended, and they are used in the order they were fed. A counter that the
 * dialog holds by reference tells each case how often it was asked whether it may close.
 */
#include <memory>

#include "platform/framework/DialogObject.h"
#include "platform/framework/FileOpenDialog.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace desk16 {
namespace {

// The framework's File Open template run by a plain dialog object, which may refuse to close.
class AskingDialog : public DialogObject {
 public:
  AskingDialog(bool mayClose, int& asked)
      : DialogObject(nullptr, FileOpenDialog::kTemplateName), mayClose_(mayClose), asked_(asked) {}
  bool CanClose() override {
    ++asked_;
    return mayClose_;
  }

 private:
  bool mayClose_;
  int& asked_;
};

class DialogObjectTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    UseDisplay();
  }
};

struct EndCase {
  const char* name;
  bool mayClose;
  std::vector<UINT> keys;
  INT expectedResult;
  int expectedQuestions;
};

// Enter presses the default button, OK; Esc is Cancel, which asks nothing.
TEST_F(DialogObjectTest, OkEndsTheDialogOnlyIfItMayCloseAndCancelAlways) {
  const EndCase cases[] = {
      {"OK allowed", true, {VK_RETURN}, IDOK, 1},
      {"OK refused, then Cancel", false, {VK_RETURN, VK_ESCAPE}, IDCANCEL, 1},
      {"Cancel", false, {VK_ESCAPE}, IDCANCEL, 0},
  };
  for (const EndCase& each : cases) {
    SCOPED_TRACE(each.name);
    for (UINT key : each.keys) {
      FeedKey(key);
    }
    // The counter starts at 0 for each case and outlives the dialog that refers to it. A refused
    // OK leaves it at 1, and the Esc after it adds nothing.
    int asked = 0;
    AskingDialog dialog(each.mayClose, asked);
    EXPECT_EQ(dialog.Execute(), each.expectedResult);
    EXPECT_EQ(asked, each.expectedQuestions);
    EXPECT_FALSE(dialog.Handle());
    // A key left over would mean that the dialog ended too early.
    EXPECT_FALSE(display.HasInput());
  }
}

TEST_F(DialogObjectTest, ControlsAreFoundByIdWhileTheDialogRuns) {
  int asked = 0;
  AskingDialog dialog(true, asked);
  // Before Execute the dialog has no window, so there is no control to find.
  EXPECT_FALSE(dialog.Control(FileOpenDialog::kNameEditId));
  INT editId = 0;
  bool editIsTheDialogs = false;
  HWND missing;
  display.Feed([&](InputSink&) {
    HWND edit = dialog.Control(FileOpenDialog::kNameEditId);
    editId = GetDlgCtrlID(edit);
    editIsTheDialogs = GetParent(edit) == dialog.Handle();
    missing = dialog.Control(999);
  });
  FeedKey(VK_ESCAPE);
  dialog.Execute();
  EXPECT_EQ(editId, FileOpenDialog::kNameEditId);
  EXPECT_TRUE(editIsTheDialogs);
  EXPECT_FALSE(missing);
}

}  // namespace
}  // namespace desk16
