// The application object: the program's name, its main window, window and dialog creation with
// failures reported in the error box, and the message loop.
//
//   int Desk16Main(HINSTANCE instance, INT showMode) {
//     TestApp app(instance, showMode);
//     app.Start();
//     return app.Run();
//   }
//
// The error box is a message box captioned with the application's name that names what failed
// and its code (FrameworkError) and asks whether to continue. Yes goes on; No ends the program
// at once with kErrorExitCode, destroying no object (so nothing a destructor would save is
// written).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/framework/BaseObject.h"
#include "platform/framework/FrameworkError.h"
#include "platform/framework/WindowObject.h"

namespace desk16 {

class DialogObject;

class Application : public BaseObject {
 public:
  // The exit code of a program that ended through the error box or had no main window.
  static constexpr int kErrorExitCode = 4;

  // There is one application object per program; it becomes Current() until destroyed.
  Application(const char* name, HINSTANCE instance, INT showMode);
  // Deletes the window objects it still owns (normally none: closing the main window deleted it).
  ~Application() override;

  // The one operation a program replaces: the main window object, not yet created. The default
  // is a plain window titled with the application's name.
  virtual std::unique_ptr<WindowObject> CreateMainWindow();

  // Has CreateMainWindow make the main window object, makes its window (its set-up step runs
  // during that) and shows it with the show mode. A failure shows the error box.
  void Start();
  // The message loop until the quit message, the active keyboard-handler window's keys passed
  // through IsDialogMessage; answers the quit message's code. Without a main window the error box
  // is shown once more and the answer is kErrorExitCode whatever the user chose.
  int Run();

  // Creates object's window. On success answers the object, now owned by its parent object (or
  // by the application for one without a parent). On failure shows the error box and, if the
  // user goes on, discards the object (its destructor runs) and answers null.
  WindowObject* MakeWindow(std::unique_ptr<WindowObject> object);
  // Runs dialog modally and answers its result, the dialog object discarded afterwards. On
  // failure shows the error box and, if the user goes on, answers -1.
  INT ExecuteDialog(std::unique_ptr<DialogObject> dialog);

  // Whether the main window may close (it asks its child objects).
  bool CanClose();
  // Deletes the main window object at once: its destructor runs, then its window goes, and the
  // main window's destruction posts the quit message.
  void DeleteMainWindow();
  // Deletes a window object the application owns (a parentless window other than the main
  // one); answers whether it owned it.
  bool DeleteWindow(WindowObject* object);

  // The error box for what failed; returns only when the user goes on.
  void ReportError(FrameworkError error, const char* subject);

  static Application& Current();
  static bool Exists();
  const char* Name() const { return name_.c_str(); }
  HINSTANCE Instance() const { return instance_; }
  INT ShowMode() const { return showMode_; }
  WindowObject* MainWindow() const { return mainWindow_.get(); }
  // The window whose destruction posts the quit message.
  HWND MainWindowHandle() const { return mainWindowHandle_; }
  // Told by window objects once their window is gone: the main window's going posts the quit
  // message, once.
  void WindowDestroyed(HWND window);

 private:
  bool ServeDialogKeys(MSG& message);

  std::string name_;
  HINSTANCE instance_;
  INT showMode_ = SW_SHOWNORMAL;
  std::unique_ptr<WindowObject> mainWindow_;
  HWND mainWindowHandle_;
  std::vector<std::unique_ptr<WindowObject>> ownedWindows_;
};

}  // namespace desk16
