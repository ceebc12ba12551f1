/*
 * Checks how a message finds its handler through tables chained from class to class. Each handler
 * writes its name into a shared trace and sets a result of its own, so a case can tell which one
 * ran and that no other did. Commands all arrive as one window message and are told apart by
 * number. One that comes from a control is offered to the control's own object first and to the
 * parent's command table after that.
 */
#include <memory>

#include "platform/api/controls.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace desk16 {
namespace {

constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kUnbound = WM_USER + 3;
constexpr UINT kBaseCommand = 10;
constexpr UINT kLeafCommand = 20;
constexpr UINT kUnboundCommand = 30;
constexpr UINT kControlId = 40;

// Three classes deep: each handler writes who it is; the result tells the caller which ran.
class BaseWindow : public WindowObject {
 public:
  BaseWindow(WindowObject* parent, Trace& trace) : WindowObject(parent, "base"), trace_(trace) {}
  // The static table is built at the first call and then shared by the objects of the class. The
  // base's Handlers must be called with its class name: a plain virtual call would come back here
  // while the table is still being built.
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(WindowObject::Handlers(),
                                    {
                                        OnMessage(kFirst, &BaseWindow::BaseFirst),
                                        OnCommand(kBaseCommand, &BaseWindow::BaseCommand),
                                    });
    return table;
  }
  void DefaultProcessing(MessageRecord& message) override {
    // Messages of the window manager pass through here too and would clutter the trace, so only
    // numbers from WM_USER up are recorded. WM_COMMAND lies below that, which is why an unbound
    // command is expected to leave the trace empty.
    if (message.message >= WM_USER) {
      trace_.push_back("default");
    }
    WindowObject::DefaultProcessing(message);
  }

 protected:
  void BaseFirst(MessageRecord& message) { Handled("base first", message, 1); }
  void BaseCommand(MessageRecord& message) { Handled("base command", message, 2); }
  // The result set here is what SendMessage returns. The handlers use 1 to 7, which leaves 0 to
  // mean that none of them ran.
  void Handled(const char* who, MessageRecord& message, LRESULT result) {
    trace_.push_back(who);
    message.result = result;
  }

  Trace& trace_;
};

class MiddleWindow : public BaseWindow {
 public:
  using BaseWindow::BaseWindow;
  // Binding kFirst again hides BaseFirst for this class and those derived from it, while
  // kBaseCommand is still found in the base's table.
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(BaseWindow::Handlers(),
                                    {
                                        OnMessage(kFirst, &MiddleWindow::MiddleFirst),
                                        OnMessage(kSecond, &MiddleWindow::MiddleSecond),
                                    });
    return table;
  }

 protected:
  void MiddleFirst(MessageRecord& message) { Handled("middle first", message, 3); }
  void MiddleSecond(MessageRecord& message) { Handled("middle second", message, 4); }
};

class LeafWindow : public MiddleWindow {
 public:
  using MiddleWindow::MiddleWindow;
  // With kControlId bound as a command, this class catches the notifications that the control's
  // own object does not bind.
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(MiddleWindow::Handlers(),
                                    {
                                        OnCommand(kLeafCommand, &LeafWindow::LeafCommand),
                                        OnCommand(kControlId, &LeafWindow::ControlCommand),
                                    });
    return table;
  }

 private:
  void LeafCommand(MessageRecord& message) { Handled("leaf command", message, 5); }
  void ControlCommand(MessageRecord& message) { Handled("leaf control command", message, 6); }
};

// A control's own object: it binds EN_CHANGE only.
class ControlWindow : public BaseWindow {
 public:
  explicit ControlWindow(WindowObject* parent, Trace& trace) : BaseWindow(parent, trace) {
    // Style and id have to be in place before Create uses them. The id must be kControlId, as the
    // parent's command table goes by it.
    Attributes().style = WS_CHILD | WS_VISIBLE;
    Attributes().childId = kControlId;
  }
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(BaseWindow::Handlers(),
                                    {OnNotification(EN_CHANGE, &ControlWindow::Changed)});
    return table;
  }

 private:
  void Changed(MessageRecord& message) { Handled("control changed", message, 7); }
};

class HandlerTableTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The leaf needs its window before the control can be made inside it. The control's handle is
    // read before the move, which leaves the local pointer null.
    leaf = std::make_unique<LeafWindow>(nullptr, trace);
    ASSERT_TRUE(leaf->Create());
    auto control = std::make_unique<ControlWindow>(leaf.get(), trace);
    ASSERT_TRUE(control->Create());
    controlWindow = control->Handle();
    leaf->AdoptChild(std::move(control));
  }
  void TearDown() override {
    // The windows must go while the window manager of the base fixture is still up.
    leaf.reset();
    FrameworkTest::TearDown();
  }

  std::unique_ptr<LeafWindow> leaf;
  HWND controlWindow;
};

struct DispatchCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  bool fromControl;
  // Without a control this still fills the high word of lParam, where 0 stands for a menu and 1
  // for an accelerator.
  UINT notifyCode;
  LRESULT expectedResult;
  Trace expectedTrace;
};

TEST_F(HandlerTableTest, EachNumberReachesTheNearestBindingOrDefaultHandling) {
  const DispatchCase cases[] = {
      {"a derived binding replaces the base's", kFirst, 0, false, 0, 3, {"middle first"}},
      {"a middle binding", kSecond, 0, false, 0, 4, {"middle second"}},
      {"an unbound message gets default handling", kUnbound, 0, false, 0, 0, {"default"}},
      {"a base command falls through", WM_COMMAND, kBaseCommand, false, 0, 2, {"base command"}},
      {"a leaf command", WM_COMMAND, kLeafCommand, false, 0, 5, {"leaf command"}},
      {"an unbound command does nothing", WM_COMMAND, kUnboundCommand, false, 0, 0, {}},
      {"an accelerator is a command", WM_COMMAND, kLeafCommand, false, 1, 5, {"leaf command"}},
      {"the control's own notification binding",
       WM_COMMAND,
       kControlId,
       true,
       EN_CHANGE,
       7,
       {"control changed"}},
      {"else the parent's command table",
       WM_COMMAND,
       kControlId,
       true,
       EN_UPDATE,
       6,
       {"leaf control command"}},
  };
  for (const DispatchCase& each : cases) {
    SCOPED_TRACE(each.name);
    // This drops what set-up and the previous case wrote, so the trace holds the effects of one
    // send.
    trace.clear();
    LPARAM lParam = each.fromControl ? ControlNotifyParameter(controlWindow, each.notifyCode)
                                     : MAKELPARAM(0, each.notifyCode);
    EXPECT_EQ(SendMessage(leaf->Handle(), each.message, each.wParam, lParam), each.expectedResult);
    EXPECT_EQ(trace, each.expectedTrace);
  }
}

}  // namespace
}  // namespace desk16
