/*
 * Checks how a window object and its window live and die together: creation order, ownership of
 * children, deletion in the middle of a message, failed creation, client area and painting. Small
 * derived classes add handlers through a table chained to their base's, and write what they see
 * into a trace, counter or string that the test owns. Those records are held by reference because
 * many checks come after the object is gone. Tests usually set Attributes before Create, then
 * clear the trace so that only the step under test is compared.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/api/kernel.h"
#include "platform/api/menu.h"
#include "platform/framework/Application.h"
#include "platform/user/windows/CreationFailure.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace desk16 {
namespace {

constexpr UINT kPoke = WM_USER + 10;
constexpr UINT kNotifyParent = WM_USER + 11;
constexpr UINT kChildCommand = 700;

// Writes its operations and the creation and destruction messages into a trace.
class TracedWindow : public WindowObject {
 public:
  TracedWindow(WindowObject* parent, Trace& trace, const std::string& name = "traced")
      : WindowObject(parent, name.c_str()), trace_(trace), name_(name) {}
  // Runs before the base destructor, so a parent's entry comes ahead of those of the children the
  // base then deletes.
  ~TracedWindow() override { trace_.push_back("~" + name_); }
  const char* ClassName() override { return "Traced"; }
  // Logged apart from Register, because Register is called for each window while the settings are
  // asked for only when the class is still unknown.
  void ClassSettings(WNDCLASS& settings) override {
    trace_.push_back("ClassSettings");
    WindowObject::ClassSettings(settings);
  }
  bool Register() override {
    trace_.push_back("Register");
    return WindowObject::Register();
  }
  bool Create() override {
    trace_.push_back("Create");
    return WindowObject::Create();
  }
  // The entry tells whether the window was already showing, so the plain "SetUp" the tests expect
  // proves that this step runs while the window is still hidden.
  void SetUp() override { trace_.push_back(IsWindowVisible(Handle()) ? "SetUp visible" : "SetUp"); }
  const HandlerTable& Handlers() const override {
    // Built on the first call and then shared by all objects of the class. It starts from the
    // base's table, so a derived class names only the messages it adds or replaces.
    static const HandlerTable table(WindowObject::Handlers(),
                                    {
                                        OnMessage(WM_GETMINMAXINFO, &TracedWindow::Note),
                                        OnMessage(WM_NCCREATE, &TracedWindow::Note),
                                        OnMessage(WM_NCCALCSIZE, &TracedWindow::Note),
                                        OnMessage(WM_CREATE, &TracedWindow::Note),
                                        OnMessage(WM_SHOWWINDOW, &TracedWindow::Note),
                                        OnMessage(WM_DESTROY, &TracedWindow::Note),
                                        OnMessage(WM_NCDESTROY, &TracedWindow::Note),
                                    });
    return table;
  }

 protected:
  void Note(MessageRecord& message) {
    trace_.push_back(name_ + " " + MessageName(message.message));
    // Noting a message must not swallow it: WM_NCCREATE, for one, has to be answered with TRUE or
    // the creation stops there.
    DefaultProcessing(message);
  }

  // Must outlive the window, since the destructor still writes to it.
  Trace& trace_;
  std::string name_;
};

class WindowObjectTest : public FrameworkTest {};

TEST_F(WindowObjectTest, OperationsAndCreationMessagesReachTheObjectInOrder) {
  auto first = std::make_unique<TracedWindow>(nullptr, trace, "first");
  first->Attributes().style |= WS_VISIBLE;
  ASSERT_TRUE(first->Create());
  // SetUp stands between WM_CREATE and WM_SHOWWINDOW: the window exists by then, but the user has
  // not seen it yet.
  EXPECT_EQ(trace, (Trace{"Create", "Register", "ClassSettings", "first WM_GETMINMAXINFO",
                          "first WM_NCCREATE", "first WM_NCCALCSIZE", "first WM_CREATE", "SetUp",
                          "first WM_SHOWWINDOW"}));
  EXPECT_TRUE(first->IsSetUp());
  EXPECT_EQ(WindowObject::FromHandle(first->Handle()), first.get());

  // The class is registered once; a child gets no WM_GETMINMAXINFO.
  trace.clear();
  auto child = std::make_unique<TracedWindow>(first.get(), trace, "child");
  child->Attributes().style = WS_CHILD | WS_VISIBLE;
  ASSERT_TRUE(child->Create());
  EXPECT_EQ(trace, (Trace{"Create", "Register", "child WM_NCCREATE", "child WM_NCCALCSIZE",
                          "child WM_CREATE", "SetUp", "child WM_SHOWWINDOW"}));
  EXPECT_EQ(GetParent(child->Handle()), first->Handle());
}

TEST_F(WindowObjectTest, DefaultClassSettingsAndAttributesMakeAnOrdinaryOverlappedWindow) {
  WindowObject window(nullptr, "Plain");
  EXPECT_EQ(window.Attributes().style, WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(window.Attributes().x, CW_USEDEFAULT);
  EXPECT_EQ(window.Attributes().height, CW_USEDEFAULT);
  ASSERT_TRUE(window.Create());
  WNDCLASS settings;
  // Desk16Window is the class name an object gets when it does not override ClassName.
  ASSERT_TRUE(GetClassInfo(HINSTANCE(), "Desk16Window", &settings));
  EXPECT_EQ(settings.style, CS_HREDRAW | CS_VREDRAW);
  EXPECT_EQ(settings.hbrBackground, ColorIndexBrush(COLOR_WINDOW));
  EXPECT_EQ(settings.hCursor, LoadCursor(HINSTANCE(), IDC_ARROW));
  EXPECT_EQ(settings.hIcon, LoadIcon(HINSTANCE(), IDI_APPLICATION));
  char title[16] = {};
  GetWindowText(window.Handle(), title, sizeof title);
  EXPECT_STREQ(title, "Plain");
}

TEST_F(WindowObjectTest, DestroyingTheObjectDeletesListedChildrenThenItsWindow) {
  auto parent = std::make_unique<TracedWindow>(nullptr, trace, "parent");
  ASSERT_TRUE(parent->Create());
  // Handles are kept apart from the objects, so that the windows can still be asked about once the
  // objects are deleted.
  HWND childWindows[3];
  WindowObject* children[3];
  for (int index = 0; index < 3; ++index) {
    auto child =
        std::make_unique<TracedWindow>(parent.get(), trace, "child" + std::to_string(index));
    child->Attributes().style = WS_CHILD | WS_VISIBLE;
    ASSERT_TRUE(child->Create());
    childWindows[index] = child->Handle();
    // The parent now owns the child. The plain pointer that comes back is good only until
    // DeleteChild or the parent's own end.
    children[index] = parent->AdoptChild(std::move(child));
  }
  parent->DeleteChild(children[1]);
  EXPECT_FALSE(IsWindow(childWindows[1]));
  EXPECT_EQ(parent->Children().size(), 2u);
  HWND parentWindow = parent->Handle();
  // Drops the creation entries and also "~child1", which leaves only what the parent's end adds.
  trace.clear();
  parent.reset();
  // Each child object dies once, last made first, its window with it; the windows' last
  // messages no longer reach the traced handlers, whose class is gone.
  EXPECT_EQ(trace, (Trace{"~parent", "~child2", "~child0"}));
  for (HWND window : {childWindows[0], childWindows[2], parentWindow}) {
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(WindowObject::FromHandle(window), nullptr);
  }
}

// Counts what its derived handlers see after its destructor ran: nothing, ever.
class GuardedWindow : public WindowObject {
 public:
  GuardedWindow(WindowObject* parent, int& seenAfterDestructor, bool& destructorRan)
      : WindowObject(parent, "guarded"),
        seenAfterDestructor_(seenAfterDestructor),
        destructorRan_(destructorRan) {}
  // Marks the moment from which the object is only a WindowObject. The window is still there and
  // goes in the base destructor, which runs next.
  ~GuardedWindow() override { destructorRan_ = true; }
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(WindowObject::Handlers(),
                                    {
                                        OnMessage(WM_DESTROY, &GuardedWindow::Watch),
                                        OnMessage(WM_NCDESTROY, &GuardedWindow::Watch),
                                        OnMessage(WM_PARENTNOTIFY, &GuardedWindow::Watch),
                                        OnMessage(WM_KILLFOCUS, &GuardedWindow::Watch),
                                        OnCommand(kChildCommand, &GuardedWindow::Watch),
                                    });
    return table;
  }

 private:
  void Watch(MessageRecord& message) {
    // Calls during the object's life pass through uncounted, so the counter holds late calls
    // alone.
    if (destructorRan_) {
      ++seenAfterDestructor_;
    }
    DefaultProcessing(message);
  }

  int& seenAfterDestructor_;
  bool& destructorRan_;
};

TEST_F(WindowObjectTest, NoDerivedHandlerRunsOnceTheDerivedDestructorHasRun) {
  int seenAfterDestructor = 0;
  bool destructorRan = false;
  auto parent = std::make_unique<GuardedWindow>(nullptr, seenAfterDestructor, destructorRan);
  parent->Attributes().style |= WS_VISIBLE;
  ASSERT_TRUE(parent->Create());
  // Holding the focus lets the window's end bring WM_KILLFOCUS as well, one of the watched
  // messages.
  SetFocus(parent->Handle());
  // A child window without an object goes with the parent's window, notifying the parent from
  // its WM_DESTROY as a control does, while the parent object is half destroyed.
  HWND plainChild = CreateWindow("Recorder", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                 parent->Handle(), ChildIdMenu(9), HINSTANCE(), nullptr);
  ASSERT_TRUE(plainChild);
  int notificationsSent = 0;
  // Children are destroyed while their parent's window still exists, so GetParent finds it and the
  // command is sent straight into the half-destroyed parent.
  log.OnMessage(WM_DESTROY, [&](HWND window, WPARAM, LPARAM) -> LRESULT {
    ++notificationsSent;
    SendMessage(GetParent(window), WM_COMMAND, kChildCommand, ControlNotifyParameter(window, 0));
    return 0;
  });

  // While alive, the derived handler hears the child's notification.
  SendMessage(parent->Handle(), WM_COMMAND, kChildCommand, ControlNotifyParameter(plainChild, 0));
  parent.reset();
  EXPECT_TRUE(destructorRan);
  // Proves that the late notification was really sent. Without it, a count of zero below would say
  // nothing.
  EXPECT_EQ(notificationsSent, 1);
  EXPECT_EQ(seenAfterDestructor, 0);
  EXPECT_FALSE(IsWindow(plainChild));
}

// Deletes the sender of kPoke (one of its children) while that child is handling a message.
class DeletingParent : public WindowObject {
 public:
  DeletingParent() : WindowObject(nullptr, "parent") {}
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(WindowObject::Handlers(),
                                    {OnMessage(kNotifyParent, &DeletingParent::DeleteSender)});
    return table;
  }
  int deletions = 0;

 private:
  void DeleteSender(MessageRecord& message) {
    // The child's handle travels in wParam and is turned back into its object. The deletion is
    // complete before the child's SendMessage returns.
    DeleteChild(FromHandle(HWND(static_cast<uint16_t>(message.wParam))));
    ++deletions;
  }
};

class PokedChild : public TracedWindow {
 public:
  PokedChild(WindowObject* parent, Trace& trace) : TracedWindow(parent, trace, "poked") {
    Attributes().style = WS_CHILD | WS_VISIBLE;
  }
  const HandlerTable& Handlers() const override {
    // Chains to the traced table, so this child still notes its creation messages besides handling
    // kPoke.
    static const HandlerTable table(TracedWindow::Handlers(),
                                    {OnMessage(kPoke, &PokedChild::Poke)});
    return table;
  }

 private:
  // Nothing of this object is touched after the send: the parent deletes it during the send.
  void Poke(MessageRecord& message) {
    // Set ahead of the send, and in the caller's record rather than in the object, so the answer
    // outlives the deletion.
    message.result = 42;
    SendMessage(GetParent(message.window), kNotifyParent, message.window.Value(), 0);
  }
};

TEST_F(WindowObjectTest, AnObjectDeletedWhileHandlingItsOwnMessageIsLeftAlone) {
  DeletingParent parent;
  ASSERT_TRUE(parent.Create());
  auto child = std::make_unique<PokedChild>(&parent, trace);
  ASSERT_TRUE(child->Create());
  HWND childWindow = child->Handle();
  parent.AdoptChild(std::move(child));
  trace.clear();
  // The 42 comes back although its object died on the way, so the dispatch after the handler may
  // not touch the object either.
  EXPECT_EQ(SendMessage(childWindow, kPoke, 0, 0), 42);
  EXPECT_EQ(parent.deletions, 1);
  EXPECT_TRUE(parent.Children().empty());
  EXPECT_FALSE(IsWindow(childWindow));
  EXPECT_EQ(trace, (Trace{"~poked"}));
}

// Reads the file itself, past the profile functions, so it shows what is on disk and not what they
// may still hold. A file that can't be opened reads as empty.
std::string ReadWhole(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// Saves two settings, key by key, as it goes, and notes what the disk held after the second.
class SavingWindow : public WindowObject {
 public:
  SavingWindow(WindowObject* parent, const std::string& profile, std::string& seenOnDisk)
      : WindowObject(parent, "saving"), profile_(profile), seenOnDisk_(seenOnDisk) {}
  // Both writes happen inside the deletion, and the file is read back before the destructor ends.
  ~SavingWindow() override {
    WritePrivateProfileString("Saved", "first", "1", profile_.c_str());
    WritePrivateProfileString("Saved", "second", "2", profile_.c_str());
    seenOnDisk_ = ReadWhole(profile_);
  }

 private:
  // A copy of its own, because the destructor still needs the path.
  std::string profile_;
  std::string& seenOnDisk_;
};

TEST_F(WindowObjectTest, WhatADeletedObjectSavesReachesTheProfileAsOneReplace) {
  std::string directory = std::filesystem::temp_directory_path() / "desk16-saving-XXXXXX";
  // mkdtemp replaces the six X's in place, so it is given the string's own buffer, and the path
  // below uses the changed name.
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  std::string profile = directory + "/saved.ini";
  // The temporary stream closes at the end of this statement, so the starting text is on disk
  // before the test goes on.
  std::ofstream(profile) << "[Saved]\nfirst=0\nsecond=0\n";
  auto parent = std::make_unique<TracedWindow>(nullptr, trace, "parent");
  ASSERT_TRUE(parent->Create());
  std::string seenOnDisk;
  // The child's Create is never called: saving depends on the object's deletion, not on a window.
  WindowObject* child =
      parent->AdoptChild(std::make_unique<SavingWindow>(parent.get(), profile, seenOnDisk));
  parent->DeleteChild(child);
  EXPECT_EQ(seenOnDisk, "[Saved]\nfirst=0\nsecond=0\n") << "no write before the object is gone";
  // The disk goes from 0 and 0 straight to 1 and 2. A file with first=1 and second=0 would mean
  // that each key was written by itself.
  EXPECT_EQ(ReadWhole(profile), "[Saved]\nfirst=1\nsecond=2\n");
  std::filesystem::remove_all(directory);
}

TEST_F(WindowObjectTest, AWindowDestroyedFirstLeavesItsObjectWithoutAWindow) {
  auto window = std::make_unique<TracedWindow>(nullptr, trace);
  ASSERT_TRUE(window->Create());
  HWND handle = window->Handle();
  // Destroyed through its handle, behind the object's back. The object must drop the handle, or
  // its destructor would later work on a dead window.
  DestroyWindow(handle);
  EXPECT_FALSE(window->Handle());
  EXPECT_EQ(WindowObject::FromHandle(handle), nullptr);
  // Clears the destruction messages, which did reach the handlers here because the object was
  // still whole.
  trace.clear();
  window.reset();
  EXPECT_EQ(trace, (Trace{"~traced"}));
}

TEST_F(WindowObjectTest, AWindowThatFailsToBeMadeLeavesNoBindingAndFreesItsMenu) {
  HMENU menu = CreateMenu();
  auto window = std::make_unique<TracedWindow>(nullptr, trace);
  window->Attributes().menu = menu;
  // The class calls itself "Traced", so this also shows that the name is matched without regard to
  // case.
  CreationFailure::FailNext("TRACED");
  EXPECT_FALSE(window->Create());
  EXPECT_FALSE(window->Handle());
  EXPECT_FALSE(window->IsSetUp());
  window.reset();
  // A count of -1 means that the handle no longer names a menu. The test never destroys it, so the
  // failed creation or the object's end must have done so.
  EXPECT_EQ(GetMenuItemCount(menu), -1);

  // The switch fails one creation only.
  TracedWindow again(nullptr, trace);
  EXPECT_TRUE(again.Create());
}

// Computes its own client area, as a window drawing its own frame does.
class OwnFrameWindow : public WindowObject {
 public:
  explicit OwnFrameWindow(WindowObject* parent) : WindowObject(parent, nullptr) {
    // The overlapped styles would give the window a standard frame, so a client area left to
    // default processing would not match the sizes expected below.
    Attributes().style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
    Attributes().x = 10;
    Attributes().y = 10;
    Attributes().width = 100;
    Attributes().height = 50;
  }
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(WindowObject::Handlers(),
                                    {OnMessage(WM_NCCALCSIZE, &OwnFrameWindow::CalculateSize)});
    return table;
  }

 private:
  // The rectangle arrives as the window's and leaves as the client area. Default processing is
  // left out on purpose, as it would take off a standard frame too.
  void CalculateSize(MessageRecord& message) {
    RECT* rect = PointerFromParameter<RECT>(message.lParam);
    rect->left += 1;
    rect->top += 1;
    rect->right -= 17;
    rect->bottom -= 17;
  }
};

TEST_F(WindowObjectTest, AHandlerOfWmNcCalcSizeSetsTheClientAreaAtCreation) {
  WindowObject parent(nullptr, "parent");
  ASSERT_TRUE(parent.Create());
  OwnFrameWindow window(&parent);
  ASSERT_TRUE(window.Create());
  RECT client;
  GetClientRect(window.Handle(), &client);
  // A client rectangle starts at 0, so right is the width: 100 less 1 on the left and 17 on the
  // right gives 82. The height goes from 50 to 32 in the same way.
  EXPECT_EQ(client.right, 100 - 18);
  EXPECT_EQ(client.bottom, 50 - 18);
}

// Keeps what each Paint call was given.
class PaintedWindow : public WindowObject {
 public:
  PaintedWindow() : WindowObject(nullptr, "painted") {
    Attributes().style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  }
  void Paint(HDC dc, PAINTSTRUCT& paint) override {
    ++calls;
    dcMatches = dc && dc == paint.hdc;
    // Copied, because the test looks at it after the paint call has ended.
    painted = paint.rcPaint;
  }
  int calls = 0;
  bool dcMatches = false;
  RECT painted{};
};

TEST_F(WindowObjectTest, PaintRunsBetweenBeginPaintAndEndPaintWithTheInvalidArea) {
  PaintedWindow window;
  ASSERT_TRUE(window.Create());
  // Gets the first paint of the new window out of the way. Otherwise its area would be joined with
  // the one invalidated below.
  UpdateWindow(window.Handle());
  window.calls = 0;
  RECT area{5, 6, 25, 16};
  InvalidateRect(window.Handle(), &area, TRUE);
  // Sends WM_PAINT at once, so the test needs no message loop.
  UpdateWindow(window.Handle());
  EXPECT_EQ(window.calls, 1);
  EXPECT_TRUE(window.dcMatches);
  EXPECT_EQ(window.painted.left, 5);
  EXPECT_EQ(window.painted.bottom, 16);
  // EndPaint validated the area: nothing is left to paint.
  EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
}

}  // namespace
}  // namespace desk16
