/*
 * Runs whole applications of the framework on a test display and checks how windows and dialogs
 * are made, asked to close and deleted. Small window and application classes write what happens to
 * them into a shared trace, which the tests compare entry by entry. Input is queued before the
 * call that will wait for it, since Start and Run do not return while a box or the loop is
 * reading. A loop left without input ends in a ProgramEnded exception, while a main window that
 * goes makes Run return.
 */
#include <memory>

#include "platform/framework/Application.h"
#include "platform/framework/DialogObject.h"
#include "platform/user/windows/CreationFailure.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace desk16 {
namespace {

// A main window that reports into a trace and may refuse to close.
class ReportingWindow : public WindowObject {
 public:
  ReportingWindow(WindowObject* parent, Trace& trace, const char* name)
      : WindowObject(parent, name), trace_(trace), name_(name) {}
  ~ReportingWindow() override {
    // The handle is still readable in this destructor, so the entry tells whether the object went
    // before its window did, and whether creation had got as far as set-up.
    trace_.push_back("~" + name_ + (IsSetUp() ? " after set-up" : " never set up") +
                     (IsWindow(Handle()) ? ", window there" : ", no window"));
  }
  // The plain entry proves that set-up ran while the window was still hidden.
  void SetUp() override { trace_.push_back(IsWindowVisible(Handle()) ? "SetUp shown" : "SetUp"); }
  // Traces itself before it calls the base, so a parent stands ahead of the children the base
  // asks. With mayClose false the base is not called and the children are not asked.
  bool CanClose() override {
    trace_.push_back(name_ + " asked");
    return mayClose && WindowObject::CanClose();
  }
  const HandlerTable& Handlers() const override {
    // Built at the first call and shared by all objects of the class, so it must not depend on a
    // single window's state.
    static const HandlerTable table(WindowObject::Handlers(),
                                    {OnCommand(108, &ReportingWindow::ExitCommand)});
    return table;
  }
  bool mayClose = true;

 private:
  Trace& trace_;
  std::string name_;
};

class ReportingApplication : public Application {
 public:
  explicit ReportingApplication(Trace& trace)
      : Application("TESTAPP", HINSTANCE(), SW_SHOWNORMAL), trace_(trace) {}
  std::unique_ptr<WindowObject> CreateMainWindow() override {
    return std::make_unique<ReportingWindow>(nullptr, trace_, "main");
  }

 private:
  Trace& trace_;
};

class ApplicationTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    UseDisplay();
  }
  // Valid only between a successful Start and the deletion of the main window, since it
  // dereferences MainWindow().
  ReportingWindow& Main() { return static_cast<ReportingWindow&>(*application.MainWindow()); }
  bool QuitPosted() {
    MSG message;
    // PM_REMOVE takes the quit message out, so a second call does not report the same one again.
    return PeekMessage(&message, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  }

  // Constructed with the fixture, before SetUp has called UseDisplay; the window itself waits for
  // Start.
  ReportingApplication application{trace};
};

TEST_F(ApplicationTest, StartMakesTheMainWindowSetsItUpAndThenShowsIt) {
  application.Start();
  ASSERT_NE(application.MainWindow(), nullptr);
  EXPECT_EQ(application.MainWindowHandle(), Main().Handle());
  EXPECT_TRUE(IsWindowVisible(Main().Handle()));
  EXPECT_EQ(trace, (Trace{"SetUp"}));
  EXPECT_EQ(&Application::Current(), &application);
}

TEST_F(ApplicationTest, TheExitCommandAsksTheMainWindowAndItsChildrenFirst) {
  application.Start();
  auto child = std::make_unique<ReportingWindow>(&Main(), trace, "child");
  // The style has to be in place before MakeWindow, which creates the window from it.
  child->Attributes().style = WS_CHILD | WS_VISIBLE;
  // MakeWindow takes the object over; note is a plain pointer, good only until the second close
  // below deletes the child.
  ReportingWindow* note = static_cast<ReportingWindow*>(application.MakeWindow(std::move(child)));
  ASSERT_NE(note, nullptr);
  // Kept as a bare handle because Main() has nothing to refer to once the window object is
  // deleted.
  HWND mainWindow = Main().Handle();
  trace.clear();

  // The main window itself is willing here, so the child's refusal alone must stop the close, with
  // nothing destroyed and no quit posted.
  note->mayClose = false;
  SendMessage(mainWindow, WM_COMMAND, 108, 0);
  EXPECT_EQ(trace, (Trace{"main asked", "child asked"}));
  EXPECT_TRUE(IsWindow(mainWindow));
  EXPECT_FALSE(QuitPosted());

  note->mayClose = true;
  trace.clear();
  // Close on the system menu arrives as WM_CLOSE and takes the same path.
  SendMessage(mainWindow, WM_CLOSE, 0, 0);
  // Both windows are asked before either is deleted, and both objects start to go while their
  // windows still exist.
  EXPECT_EQ(trace, (Trace{"main asked", "child asked", "~main after set-up, window there",
                          "~child after set-up, window there"}));
  EXPECT_EQ(application.MainWindow(), nullptr);
  EXPECT_FALSE(IsWindow(mainWindow));
  EXPECT_TRUE(QuitPosted());
}

TEST_F(ApplicationTest, AMainWindowThatCannotBeMadeIsDiscardedOnYesAndRunAnswers4) {
  CreationFailure::FailNext(WindowObject::kDefaultClassName);
  // Queued ahead of Start because the error box reads its answer inside that call.
  FeedKey('Y', "y");
  FeedKey('Y', "y");
  application.Start();
  EXPECT_EQ(application.MainWindow(), nullptr);
  // The destructor's entry stands alone: SetUp was never called on the discarded object.
  EXPECT_EQ(trace, (Trace{"~main never set up, no window"}));
  // Run has to cope with having no main window and hand back the error code instead of waiting for
  // input.
  EXPECT_EQ(application.Run(), Application::kErrorExitCode);
}

TEST_F(ApplicationTest, NoInTheErrorBoxEndsTheProgramWithCode4) {
  CreationFailure::FailNext(WindowObject::kDefaultClassName);
  FeedKey('N', "n");
  // The end of the program arrives as an exception, which lets the test read the exit code; FAIL
  // is reached only if Start returns.
  try {
    application.Start();
    FAIL() << "the program went on";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.exitCode, Application::kErrorExitCode);
  }
}

TEST_F(ApplicationTest, AChildThatCannotBeMadeIsDiscardedAndNoneIsReturned) {
  application.Start();
  trace.clear();
  // Armed after Start so that the failure meets the child and not the main window, which is a
  // ReportingWindow too.
  CreationFailure::FailNext("Desk16Window");
  FeedKey('Y', "y");
  auto child = std::make_unique<ReportingWindow>(&Main(), trace, "child");
  child->Attributes().style = WS_CHILD;
  EXPECT_EQ(application.MakeWindow(std::move(child)), nullptr);
  EXPECT_EQ(trace, (Trace{"~child never set up, no window"}));
  // The child was constructed with Main() as its parent, so discarding it must leave no entry in
  // the parent's list.
  EXPECT_TRUE(Main().Children().empty());
}

TEST_F(ApplicationTest, ADialogWithoutItsResourceIsReportedAndDiscarded) {
  application.Start();
  FeedKey('Y', "y");
  // The answer -1 tells a dialog that could not be made from one that ran and was cancelled with
  // 0.
  EXPECT_EQ(application.ExecuteDialog(std::make_unique<DialogObject>(&Main(), "NoSuchDialog")), -1);
  EXPECT_TRUE(IsWindow(Main().Handle()));
}

// A main window with two push buttons; the keyboard-handler flag is set on request.
class ButtonsWindow : public WindowObject {
 public:
  explicit ButtonsWindow(bool keyboardHandler) : WindowObject(nullptr, "buttons") {
    if (keyboardHandler) {
      EnableKeyboardHandler();
    }
  }
  void SetUp() override {
    for (INT id : {1, 2}) {
      // Ids 1 and 2 go to slots 0 and 1, at heights 40 and 70. WS_TABSTOP lets Tab stop at them,
      // in the order they are created.
      buttons[id - 1] = CreateWindow("BUTTON", "Push", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10,
                                     static_cast<INT>(10 + 30 * id), 60, 20, Handle(),
                                     ChildIdMenu(static_cast<UINT>(id)), HINSTANCE(), nullptr);
    }
  }
  // Filled by SetUp, so to be read only after Start.
  HWND buttons[2];
};

class KeyboardApplication : public Application {
 public:
  explicit KeyboardApplication(bool keyboardHandler)
      : Application("KEYS", HINSTANCE(), SW_SHOWNORMAL), keyboardHandler_(keyboardHandler) {}
  std::unique_ptr<WindowObject> CreateMainWindow() override {
    return std::make_unique<ButtonsWindow>(keyboardHandler_);
  }

 private:
  bool keyboardHandler_;
};

TEST_F(ApplicationTest, TheActiveKeyboardHandlerWindowGetsItsKeysAsADialogDoes) {
  for (bool keyboardHandler : {true, false}) {
    SCOPED_TRACE(keyboardHandler ? "with the flag" : "without it");
    // The quit message the last round's main window posted when it went.
    MSG left;
    // Left in the queue, it would end the second round's Run before the Tab key is read. In the
    // first round there is normally nothing to take.
    PeekMessage(&left, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE);
    KeyboardApplication keys(keyboardHandler);
    keys.Start();
    auto& window = static_cast<ButtonsWindow&>(*keys.MainWindow());
    SetFocus(window.buttons[0]);
    FeedKey(VK_TAB);
    // The loop runs until the input is used up and the session ends.
    EXPECT_THROW(keys.Run(), ProgramEnded);
    // With the flag Tab moves the focus to the second button; without it the key goes to the first
    // button as plain input and the focus stays. The exception from Run leaves keys alive, so its
    // windows can still be looked at.
    EXPECT_EQ(GetFocus(), keyboardHandler ? window.buttons[1] : window.buttons[0]);
  }
}

constexpr UINT kExitButton = 7;

// A main window whose push button is its exit: the click that ends it comes from a child that
// goes, with the whole window, while it is still handling that click.
class ExitButtonWindow : public WindowObject {
 public:
  explicit ExitButtonWindow(Trace& trace) : WindowObject(nullptr, "exit"), trace_(trace) {}
  ~ExitButtonWindow() override { trace_.push_back("~exit"); }
  void SetUp() override {
    button = CreateWindow("BUTTON", "Exit", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 20,
                          Handle(), ChildIdMenu(kExitButton), HINSTANCE(), nullptr);
  }
  const HandlerTable& Handlers() const override {
    // A click on the button reaches this window as WM_COMMAND with the id kExitButton, so the exit
    // runs inside the button's own mouse handling.
    static const HandlerTable table(WindowObject::Handlers(),
                                    {OnCommand(kExitButton, &ExitButtonWindow::ExitCommand)});
    return table;
  }
  HWND button;

 private:
  Trace& trace_;
};

class ExitButtonApplication : public Application {
 public:
  explicit ExitButtonApplication(Trace& trace)
      : Application("EXIT", HINSTANCE(), SW_SHOWNORMAL), trace_(trace) {}
  std::unique_ptr<WindowObject> CreateMainWindow() override {
    return std::make_unique<ExitButtonWindow>(trace_);
  }

 private:
  Trace& trace_;
};

TEST_F(ApplicationTest, AMainWindowDeletedWhileItsButtonNotifiesItEndsTheLoopCleanly) {
  ExitButtonApplication exiting(trace);
  exiting.Start();
  // Copied out before Run, because the window object that holds it is deleted by the time the loop
  // returns.
  HWND button = static_cast<ExitButtonWindow&>(*exiting.MainWindow()).button;
  RECT place;
  GetWindowRect(button, &place);
  // GetWindowRect answers in screen coordinates, as the input sink takes them. For a button 60 by
  // 20 this is 30 right of and 10 below its corner.
  POINT middle = MakePoint((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  // The events are played when the loop waits for input, so middle is captured by value. A push
  // button notifies its parent on the release, which therefore has to fall inside it as well.
  display.Feed([middle](InputSink& sink) {
    sink.MouseMoved(middle);
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Press, middle);
    sink.MouseButtonChanged(MouseButton::Left, KeyAction::Release, middle);
  });
  // The loop ends by the quit message and returns normally; a throw here would mean that it had
  // run out of input instead.
  EXPECT_EQ(exiting.Run(), 0);
  EXPECT_EQ(trace, (Trace{"~exit"}));
  EXPECT_EQ(exiting.MainWindow(), nullptr);
  EXPECT_FALSE(IsWindow(button));
}

// The framework's own File Open template, run as a plain dialog that says when it is deleted.
class TracedDialog : public DialogObject {
 public:
  explicit TracedDialog(Trace& trace) : DialogObject(nullptr, "Desk16FileOpen"), trace_(trace) {}
  ~TracedDialog() override { trace_.push_back("~dialog"); }

 private:
  Trace& trace_;
};

TEST_F(ApplicationTest, AModelessDialogIsServedByTheLoopAndCancelDeletesIt) {
  application.Start();
  trace.clear();
  // Made with MakeWindow and not ExecuteDialog, the dialog is modeless: the call returns and its
  // keys are handled later by application.Run().
  WindowObject* dialog = application.MakeWindow(std::make_unique<TracedDialog>(trace));
  ASSERT_NE(dialog, nullptr);
  // Escape deletes the object behind dialog, so the checks after Run use this handle.
  HWND dialogWindow = dialog->Handle();
  HWND edit = GetDlgItem(dialogWindow, 100);
  // The template is made for modal use, without WS_VISIBLE.
  ShowWindow(dialogWindow, SW_SHOWNORMAL);
  SetFocus(edit);
  HWND focusAfterTab;
  bool focusInDialog = false;
  FeedKey(VK_TAB);
  // The focus has to be read between the two keys, from inside the loop, since Escape takes the
  // dialog and its controls away.
  display.Feed([&](InputSink&) {
    focusAfterTab = GetFocus();
    focusInDialog = IsChild(dialogWindow, focusAfterTab) != FALSE;
  });
  FeedKey(VK_ESCAPE);
  // Escape ends only the dialog. The main window stays, so the loop goes on until the input is
  // used up.
  EXPECT_THROW(application.Run(), ProgramEnded);
  EXPECT_NE(focusAfterTab, edit);
  EXPECT_TRUE(focusInDialog);
  EXPECT_FALSE(IsWindow(dialogWindow));
  // The application let go of it at once, not when it ends itself.
  EXPECT_EQ(trace, (Trace{"~dialog"}));
}

}  // namespace
}  // namespace desk16
