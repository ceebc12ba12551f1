#include "platform/framework/Application.h"

#include <algorithm>
#include <string>

#include "platform/api/dialog.h"
#include "platform/api/kernel.h"
#include "platform/api/program.h"
#include "platform/framework/DialogObject.h"

namespace desk16 {
namespace {

// The program's own application object while it exists: the program makes it, in a test before
// the platform starts, and its destructor takes it back, so it is no state a platform keeps.
Application* currentApplication = nullptr;

const char* ErrorText(FrameworkError error) {
  switch (error) {
    case FrameworkError::WindowCreationFailed:
      return "The window could not be created";
    case FrameworkError::DialogResourceMissing:
      return "The dialog resource is missing";
    case FrameworkError::NoMainWindow:
      return "There is no main window";
  }
  return "Unknown error";
}

// "The window could not be created (error 1): Desk16Window.\n\nContinue?"
std::string ErrorMessage(FrameworkError error, const char* subject) {
  std::string text = ErrorText(error);
  text += " (error " + std::to_string(static_cast<int>(error)) + ")";
  if (subject != nullptr && *subject != '\0') {
    text += std::string(": ") + subject;
  }
  return text + ".\n\nContinue?";
}

}  // namespace

Application::Application(const char* name, HINSTANCE instance, INT showMode)
    : name_(name != nullptr ? name : ""), instance_(instance), showMode_(showMode) {
  currentApplication = this;
}

Application::~Application() {
  // Parentless windows first, then the main window, the last made going first.
  while (!ownedWindows_.empty()) {
    std::unique_ptr<WindowObject> doomed = std::move(ownedWindows_.back());
    ownedWindows_.pop_back();
    WindowObject::Delete(std::move(doomed));
  }
  DeleteMainWindow();
  if (currentApplication == this) {
    currentApplication = nullptr;
  }
}

std::unique_ptr<WindowObject> Application::CreateMainWindow() {
  return std::make_unique<WindowObject>(nullptr, Name());
}

void Application::Start() {
  std::unique_ptr<WindowObject> created = CreateMainWindow();
  if (created == nullptr) {
    return;
  }
  // Held as the main window while its window is made, so that its set-up step finds it so.
  WindowObject* main = created.get();
  mainWindow_ = std::move(created);
  if (!main->Create()) {
    std::unique_ptr<WindowObject> failed = std::move(mainWindow_);
    ReportError(FrameworkError::WindowCreationFailed, failed->ClassName());
    return;
  }
  mainWindowHandle_ = main->Handle();
  ShowWindow(mainWindowHandle_, showMode_);
  UpdateWindow(mainWindowHandle_);
}

int Application::Run() {
  if (mainWindow_ == nullptr) {
    std::string text = ErrorMessage(FrameworkError::NoMainWindow, nullptr);
    MessageBox(HWND(), text.c_str(), Name(), MB_YESNO | MB_ICONSTOP);
    return kErrorExitCode;
  }
  MSG message;
  while (GetMessage(&message, HWND(), 0, 0)) {
    if (ServeDialogKeys(message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return static_cast<int>(message.wParam);
}

WindowObject* Application::MakeWindow(std::unique_ptr<WindowObject> object) {
  if (object == nullptr) {
    return nullptr;
  }
  auto* dialog = dynamic_cast<DialogObject*>(object.get());
  if (dialog != nullptr && !dialog->HasResource()) {
    ReportError(FrameworkError::DialogResourceMissing, dialog->ResourceName());
    return nullptr;
  }
  if (!object->Create()) {
    ReportError(FrameworkError::WindowCreationFailed, object->ClassName());
    return nullptr;
  }
  if (WindowObject* parent = object->Parent()) {
    return parent->AdoptChild(std::move(object));
  }
  ownedWindows_.push_back(std::move(object));
  return ownedWindows_.back().get();
}

INT Application::ExecuteDialog(std::unique_ptr<DialogObject> dialog) {
  if (dialog == nullptr) {
    return -1;
  }
  if (!dialog->HasResource()) {
    ReportError(FrameworkError::DialogResourceMissing, dialog->ResourceName());
    return -1;
  }
  INT result = dialog->Execute();
  if (result == -1) {
    ReportError(FrameworkError::WindowCreationFailed, dialog->ResourceName());
  }
  WindowObject::Delete(std::move(dialog));
  return result;
}

bool Application::CanClose() {
  return mainWindow_ != nullptr && mainWindow_->CanClose();
}

void Application::DeleteMainWindow() {
  // The object leaves first, so that nothing reached during its destruction takes it for the
  // main window still; the quit message follows its window's destruction all the same.
  std::unique_ptr<WindowObject> doomed = std::move(mainWindow_);
  WindowObject::Delete(std::move(doomed));
}

bool Application::DeleteWindow(WindowObject* object) {
  auto owned = std::find_if(
      ownedWindows_.begin(), ownedWindows_.end(),
      [object](const std::unique_ptr<WindowObject>& held) { return held.get() == object; });
  if (owned == ownedWindows_.end()) {
    return false;
  }
  std::unique_ptr<WindowObject> doomed = std::move(*owned);
  ownedWindows_.erase(owned);
  WindowObject::Delete(std::move(doomed));
  return true;
}

void Application::WindowDestroyed(HWND window) {
  if (mainWindowHandle_ && window == mainWindowHandle_) {
    mainWindowHandle_ = HWND();
    PostQuitMessage(0);
  }
}

void Application::ReportError(FrameworkError error, const char* subject) {
  std::string text = ErrorMessage(error, subject);
  HWND owner = mainWindow_ != nullptr ? mainWindow_->Handle() : HWND();
  if (MessageBox(owner, text.c_str(), Name(), MB_YESNO | MB_ICONSTOP) != IDYES) {
    EndProgram(kErrorExitCode);
  }
}

Application& Application::Current() {
  return *currentApplication;
}

bool Application::Exists() {
  return currentApplication != nullptr;
}

// The active top-level window with the keyboard-handler flag gets its keys the way a dialog's
// controls do.
bool Application::ServeDialogKeys(MSG& message) {
  HWND active = GetActiveWindow();
  WindowObject* object = active ? WindowObject::FromHandle(active) : nullptr;
  if (object == nullptr || !object->IsKeyboardHandler() ||
      (GetWindowLong(active, GWL_STYLE) & WS_CHILD) != 0) {
    return false;
  }
  return IsDialogMessage(active, &message) != FALSE;
}

}  // namespace desk16
