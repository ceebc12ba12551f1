// Framework Sampler: a program written on the application framework, which the end-to-end tests
// drive by scripts. It reports on standard output what the framework did with its objects:
// the set-up step, the may-close question, the destructors, the File Open dialog's answer.

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/api/desk16.h"
#include "platform/api/program.h"
#include "platform/framework/Application.h"
#include "platform/framework/FileOpenDialog.h"

namespace {

// These ids tie three places together: the items of MakeMenu, the handler table, and the commands
// Typed posts.
constexpr UINT CM_FILEOPEN = 102;
constexpr UINT CM_MAKECHILD = 103;
constexpr UINT CM_KEEPOPEN = 104;
constexpr UINT CM_FILEEXIT = 108;

void Report(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

HMENU MakeMenu() {
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, CM_FILEOPEN, "&Open...");
  AppendMenu(file, MF_STRING, CM_MAKECHILD, "&Child");
  AppendMenu(file, MF_STRING, CM_KEEPOPEN, "&Keep open");
  AppendMenu(file, MF_STRING, CM_FILEEXIT, "E&xit");
  HMENU bar = CreateMenu();
  // Once appended, the drop-down belongs to the bar and is destroyed with it, so only the bar is
  // handed back.
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  return bar;
}

// A bordered child of fixed place and size. Its destructor reports, so a test can see when the
// object itself is deleted, not just its window.
class SamplerChild : public desk16::WindowObject {
 public:
  explicit SamplerChild(WindowObject* parent) : WindowObject(parent, nullptr) {
    Attributes().style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    Attributes().x = 10;
    Attributes().y = 10;
    Attributes().width = 60;
    Attributes().height = 30;
  }
  ~SamplerChild() override { Report("child object destroyed"); }
  const char* ClassName() override { return "SamplerChild"; }
};

// The main window. Its handlers run from the menu or from typed letters, and its overrides report
// the moments at which the framework calls them.
class SamplerWindow : public desk16::WindowObject {
 public:
  SamplerWindow() : WindowObject(nullptr, "Sampler") {
    Attributes().menu = MakeMenu();
    std::strcpy(fileSpec_, "*.pas");
  }
  ~SamplerWindow() override {
    // What the set-up step loaded is saved only if it ran.
    Report(IsSetUp() ? "main window object destroyed, saving" : "main window object destroyed");
    // The base part is still whole while this body runs, so Handle() can be asked whether the
    // window outlived its object.
    Report(IsWindow(Handle()) ? "its window still there" : "its window gone");
  }
  // The wording records whether the window was already visible when the framework ran this step.
  void SetUp() override { Report(IsWindowVisible(Handle()) ? "set up, shown" : "set up"); }
  bool CanClose() override {
    // The line speaks for the flag alone. The base class is asked only when the flag allows
    // closing, and it can still refuse.
    Report(keepOpen_ ? "may close: no" : "may close: yes");
    return !keepOpen_ && WindowObject::CanClose();
  }
  const desk16::HandlerTable& Handlers() const override {
    // Built on the first call and shared by all objects of the class, which works because the
    // entries name member functions, not an object. It starts from the base's table, so inherited
    // handling is kept.
    static const desk16::HandlerTable table(
        WindowObject::Handlers(), {
                                      desk16::OnCommand(CM_FILEOPEN, &SamplerWindow::Open),
                                      desk16::OnCommand(CM_MAKECHILD, &SamplerWindow::MakeChild),
                                      desk16::OnCommand(CM_KEEPOPEN, &SamplerWindow::KeepOpen),
                                      desk16::OnCommand(CM_FILEEXIT, &SamplerWindow::Exit),
                                      desk16::OnMessage(WM_CHAR, &SamplerWindow::Typed),
                                  });
    return table;
  }

 private:
  void Open(desk16::MessageRecord&) {
    // The dialog object is handed over, but it is given the window's own fileSpec_. The line below
    // prints that buffer whatever the result, and the next Open starts from what it then holds.
    INT result = desk16::Application::Current().ExecuteDialog(
        std::make_unique<desk16::FileOpenDialog>(this, fileSpec_));
    std::printf("open answered %d: %s\n", result, fileSpec_);
    std::fflush(stdout);
  }
  void MakeChild(desk16::MessageRecord&) {
    // Ownership goes to the framework, which answers a plain pointer, or null if no window could
    // be made.
    desk16::WindowObject* child =
        desk16::Application::Current().MakeWindow(std::make_unique<SamplerChild>(this));
    Report(child != nullptr ? "child made" : "no child");
  }
  // A toggle: after the first use CanClose answers no, after the second it follows the base class
  // again.
  void KeepOpen(desk16::MessageRecord&) { keepOpen_ = !keepOpen_; }
  // Letters stand in for the menu: each posts the command a menu would, or WM_CLOSE as Close on
  // the system menu does.
  void Typed(desk16::MessageRecord& message) {
    // Commands are posted, not sent, so this handler has returned before one runs. The zero lParam
    // is what a menu choice carries, as opposed to a control's notification.
    switch (message.wParam) {
      case 'o':
        PostMessage(Handle(), WM_COMMAND, CM_FILEOPEN, 0);
        break;
      case 'c':
        PostMessage(Handle(), WM_COMMAND, CM_MAKECHILD, 0);
        break;
      case 'k':
        PostMessage(Handle(), WM_COMMAND, CM_KEEPOPEN, 0);
        break;
      case 'x':
        PostMessage(Handle(), WM_COMMAND, CM_FILEEXIT, 0);
        break;
      case 'q':
        PostMessage(Handle(), WM_CLOSE, 0, 0);
        break;
      default:
        break;
    }
  }
  void Exit(desk16::MessageRecord& message) { ExitCommand(message); }

  // Sized by the dialog's own constant, since the dialog works on this buffer. It begins as the
  // pattern "*.pas".
  char fileSpec_[desk16::FileOpenDialog::kNameBufferSize];
  bool keepOpen_ = false;
};

class SamplerApp : public desk16::Application {
 public:
  SamplerApp(HINSTANCE instance, INT showMode) : Application("SAMPLER", instance, showMode) {}
  // The caller becomes the owner of the window object, so its destructor's reports show when the
  // framework lets go of it.
  std::unique_ptr<desk16::WindowObject> CreateMainWindow() override {
    return std::make_unique<SamplerWindow>();
  }
};

}  // namespace

int Desk16Main(HINSTANCE instance, INT showMode) {
  SamplerApp app(instance, showMode);
  app.Start();
  // Printed between Start and Run, so a test can tell what starting up reported from what the
  // message loop caused.
  Report("started");
  int exitCode = app.Run();
  // The application object is still alive here, so anything reported during its destruction comes
  // after this line.
  std::printf("run answered %d\n", exitCode);
  std::fflush(stdout);
  return exitCode;
}
