/*
 * Binds objects to windows and turns window messages into calls of member functions. Create puts
 * the object in a shared slot; the first message to reach StandardProcedure takes it out and binds
 * it to the handle, and later messages find it through the table indexed by handle. Deliver
 * dispatches through the handler table, runs SetUp once after the set-up message, and unbinds at
 * WM_NCDESTROY. A parent owns its children, and a handler may delete its own object, so Deliver
 * checks the binding before it touches the object again.
 */
#include "platform/framework/WindowObject.h"

#include <algorithm>
#include <vector>

#include "platform/api/dialog.h"
#include "platform/api/gdi.h"
#include "platform/api/menu.h"
#include "platform/framework/Application.h"
#include "platform/framework/FrameworkState.h"
#include "platform/kernel/ProfileWriteGroup.h"

namespace desk16 {
namespace {

std::vector<WindowObject*>& BoundObjects() {
  return FrameworkState::Current().boundObjects;
}

WindowObject*& ExpectedObject() {
  return FrameworkState::Current().expectedObject;
}

bool IsChildStyle(DWORD style) {
  return (style & WS_CHILD) != 0;
}

}  // namespace

WindowObject::WindowObject(WindowObject* parent, const char* title) : parent_(parent) {
  attributes_.title = title != nullptr ? title : "";
}

WindowObject::~WindowObject() {
  // 1. Child objects go first, last made first, each taking its window with it.
  while (!children_.empty()) {
    // Moved out of the list before it is destroyed, so that code running during its destruction
    // does not find it among the children.
    std::unique_ptr<WindowObject> child = std::move(children_.back());
    children_.pop_back();
  }
  // 2. Then the window; until its WM_NCDESTROY the messages it gets reach this object's own
  //    tables only, the classes derived from it being gone already.
  if (handle_) {
    DestroyWindow(handle_);
  }
  // The handle is still set if no WM_NCDESTROY came through Deliver; the table must not keep a
  // pointer to an object that is going away.
  if (handle_) {
    Unbind();
  }
  StopExpecting();
  DestroyUnattachedMenu();
}

const char* WindowObject::ClassName() {
  return kDefaultClassName;
}

void WindowObject::ClassSettings(WNDCLASS& settings) {
  settings.style = CS_HREDRAW | CS_VREDRAW;
  settings.cbClsExtra = 0;
  settings.cbWndExtra = 0;
  settings.hIcon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
  settings.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  settings.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  settings.lpszMenuName = nullptr;
}

bool WindowObject::Register() {
  WNDCLASS existing;
  // A class name already registered is taken as it is: ClassSettings is not asked again, so
  // objects sharing a class name share the first one's settings.
  if (GetClassInfo(ProgramInstance(), ClassName(), &existing)) {
    return true;
  }
  WNDCLASS settings;
  settings.lpfnWndProc = &WindowObject::StandardProcedure;
  settings.hInstance = ProgramInstance();
  settings.lpszClassName = ClassName();
  // Runs after the fields above are filled in, so an override can change them too. Replacing the
  // procedure would keep messages from StandardProcedure, and the object would never be bound
  // through it.
  ClassSettings(settings);
  return RegisterClass(&settings) != 0;
}

bool WindowObject::Create() {
  if (handle_) {
    return true;
  }
  if (!Register()) {
    return false;
  }
  ExpectWindow();
  HWND made =
      CreateWindowEx(attributes_.exStyle, ClassName(), attributes_.title.c_str(), attributes_.style,
                     attributes_.x, attributes_.y, attributes_.width, attributes_.height,
                     ParentHandle(), MenuArgument(), ProgramInstance(), attributes_.param);
  // Normally the first message has emptied the slot already. If creation failed before any
  // message, the object would otherwise be bound to the next unrelated window.
  StopExpecting();
  // A window alone is not enough: it must also be the one bound to this object, since a window
  // destroyed during its creation has cleared handle_ again.
  return made && made == handle_;
}

void WindowObject::SetUp() {}

void WindowObject::Paint(HDC, PAINTSTRUCT&) {}

bool WindowObject::CanClose() {
  return std::all_of(children_.begin(), children_.end(),
                     [](const std::unique_ptr<WindowObject>& child) { return child->CanClose(); });
}

// Either path may delete this object, so a caller must not touch its members afterwards. The main
// window is the application's to question and delete; another window asks only itself and its
// children.
void WindowObject::Close() {
  if (Application::Exists() && Application::Current().MainWindow() == this) {
    Application& application = Application::Current();
    if (application.CanClose()) {
      application.DeleteMainWindow();
    }
    return;
  }
  if (CanClose()) {
    Discard();
  }
}

// Tries the owners in turn: the parent's child list, then the application. An object neither of
// them holds loses only its window and stays alive for whoever owns it.
void WindowObject::Discard() {
  if (parent_ != nullptr) {
    if (std::unique_ptr<WindowObject> self = parent_->ReleaseChild(this)) {
      Delete(std::move(self));  // this object, and its window with it
      return;
    }
  }
  if (Application::Exists() && Application::Current().DeleteWindow(this)) {
    return;
  }
  Destroy();
}

void WindowObject::Destroy() {
  if (handle_) {
    DestroyWindow(handle_);
  }
}

const HandlerTable& WindowObject::Handlers() const {
  static const HandlerTable table({
      OnMessage(WM_PAINT, &WindowObject::PaintMessage),
      OnMessage(WM_CLOSE, &WindowObject::CloseMessage),
  });
  return table;
}

void WindowObject::DefaultProcessing(MessageRecord& message) {
  message.result = DefWindowProc(message.window, message.message, message.wParam, message.lParam);
}

WindowObject* WindowObject::AdoptChild(std::unique_ptr<WindowObject> child) {
  WindowObject* adopted = child.get();
  if (adopted != nullptr) {
    adopted->parent_ = this;
    children_.push_back(std::move(child));
  }
  return adopted;
}

void WindowObject::DeleteChild(WindowObject* child) {
  // The object leaves the list before its destructor runs, so nothing finds it half gone.
  Delete(ReleaseChild(child));
}

void WindowObject::Delete(std::unique_ptr<WindowObject> doomed) {
  // The group ends (and writes) once the object is wholly gone.
  ProfileWriteGroup group;
  doomed.reset();
}

// Gives ownership to the caller, or null when child is not in the list; DeleteChild then deletes
// nothing.
std::unique_ptr<WindowObject> WindowObject::ReleaseChild(WindowObject* child) {
  auto listed = std::find_if(
      children_.begin(), children_.end(),
      [child](const std::unique_ptr<WindowObject>& held) { return held.get() == child; });
  if (listed == children_.end()) {
    return nullptr;
  }
  std::unique_ptr<WindowObject> released = std::move(*listed);
  children_.erase(listed);
  return released;
}

WindowObject* WindowObject::FromHandle(HWND window) {
  return BoundIn(FrameworkState::Current(), window);
}

WindowObject* WindowObject::BoundIn(const FrameworkState& state, HWND window) {
  const std::vector<WindowObject*>& objects = state.boundObjects;
  return window.Value() < objects.size() ? objects[window.Value()] : nullptr;
}

// Reads the number from the object now in the table, never through the earlier pointer, which may
// be dangling by this time.
bool WindowObject::StillBound(const FrameworkState& state, HWND window, uint64_t binding) {
  WindowObject* bound = BoundIn(state, window);
  return bound != nullptr && bound->binding_ == binding;
}

void WindowObject::ExitCommand(MessageRecord&) {
  Close();
}

LRESULT WindowObject::StandardProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FrameworkState& state = FrameworkState::Current();
  WindowObject* object = ObjectFor(state, window);
  if (object == nullptr) {
    return DefWindowProc(window, message, wParam, lParam);
  }
  MessageRecord record{window, message, wParam, lParam, 0};
  Deliver(state, object, record, WM_CREATE);
  return record.result;
}

// The answer tells whether a handler ran. An unbound message gets default processing and false,
// while an unbound WM_COMMAND gets false with its result left as it was.
bool WindowObject::Dispatch(MessageRecord& message) {
  if (message.message == WM_COMMAND) {
    return DispatchCommand(message);
  }
  HandlerFunction handler = Handlers().Find(BindingKind::Message, message.message);
  if (handler == nullptr) {
    DefaultProcessing(message);
    return false;
  }
  (this->*handler)(message);
  return true;
}

// A command from a menu or an accelerator (no control in lParam) goes to the command table. One
// from a control goes first to the control's own object, if its table binds the notification
// code, and otherwise to this object's command table under the control's id.
bool WindowObject::DispatchCommand(MessageRecord& message) {
  HWND control = ControlFromNotifyParameter(message.lParam);
  WindowObject* controlObject = control ? FromHandle(control) : nullptr;
  if (controlObject != nullptr && controlObject != this) {
    UINT code = NotifyCodeFromParameter(message.lParam);
    if (HandlerFunction handler = controlObject->Handlers().Find(BindingKind::Notification, code)) {
      (controlObject->*handler)(message);
      return true;
    }
  }
  HandlerFunction handler = Handlers().Find(BindingKind::Command, message.wParam);
  if (handler == nullptr) {
    return false;
  }
  (this->*handler)(message);
  return true;
}

bool WindowObject::Deliver(FrameworkState& state, WindowObject* object, MessageRecord& message,
                           UINT setUpMessage) {
  // The handler may delete the object; only the binding's number, taken before, tells whether
  // the object bound afterwards is still this one.
  uint64_t binding = object->binding_;
  bool handled = object->Dispatch(message);
  // Past this point object may be used again; if the binding is gone, the object may be deleted
  // and only the record is left to read.
  if (!StillBound(state, message.window, binding)) {
    return handled;
  }
  // SetUp runs after the handler, and once per object because of setUp_. A WM_CREATE handler
  // answering -1 refuses the window, so there is nothing to set up.
  if (message.message == setUpMessage && !object->setUp_ &&
      (setUpMessage != WM_CREATE || message.result != -1)) {
    object->setUp_ = true;
    object->SetUp();
  } else if (message.message == WM_NCDESTROY) {
    // Comes after the dispatch, so a WM_NCDESTROY handler still sees its handle. Unbind clears
    // handle_, which is why the application is given the window from the record.
    object->Unbind();
    if (Application::Exists()) {
      Application::Current().WindowDestroyed(message.window);
    }
  }
  return handled;
}

WindowObject* WindowObject::ObjectFor(FrameworkState& state, HWND window) {
  if (WindowObject* bound = BoundIn(state, window)) {
    return bound;
  }
  WindowObject* waiting = state.expectedObject;
  if (waiting == nullptr) {
    return nullptr;
  }
  // Emptied before anything else happens, so that a second window made while this one is being
  // created is not bound to the same object.
  state.expectedObject = nullptr;
  waiting->Bind(window);
  return waiting;
}

void WindowObject::ExpectWindow() {
  ExpectedObject() = this;
}

void WindowObject::StopExpecting() {
  WindowObject*& expected = ExpectedObject();
  // The slot may by now hold another object waiting for its own window, and that one must stay.
  if (expected == this) {
    expected = nullptr;
  }
}

HMENU WindowObject::MenuArgument() const {
  // CreateWindowEx takes the menu and the child id in the same parameter; WS_CHILD decides which
  // of the two it means.
  return IsChildStyle(attributes_.style) ? ChildIdMenu(attributes_.childId) : attributes_.menu;
}

HWND WindowObject::ParentHandle() const {
  return parent_ != nullptr ? parent_->Handle() : HWND();
}

HINSTANCE WindowObject::ProgramInstance() {
  return Application::Exists() ? Application::Current().Instance() : HINSTANCE();
}

void WindowObject::PaintMessage(MessageRecord& message) {
  PAINTSTRUCT paint;
  // BeginPaint also validates the update region, without which WM_PAINT would keep coming. An
  // override of Paint draws with the dc given and leaves the begin and end to this method.
  HDC dc = BeginPaint(message.window, &paint);
  Paint(dc, paint);
  EndPaint(message.window, &paint);
}

void WindowObject::CloseMessage(MessageRecord&) {
  Close();
}

void WindowObject::Bind(HWND window) {
  handle_ = window;
  binding_ = ++FrameworkState::Current().bindingsMade;
  // The window holds the menu from its first message on; its destruction frees it.
  menuAttached_ = true;
  std::vector<WindowObject*>& objects = BoundObjects();
  if (window.Value() >= objects.size()) {
    // Grows just far enough for this handle: value 12 with 10 entries gives 13, the new ones null
    // until bound.
    objects.resize(window.Value() + 1u, nullptr);
  }
  objects[window.Value()] = this;
}

void WindowObject::Unbind() {
  std::vector<WindowObject*>& objects = BoundObjects();
  // Clears the entry only while it is this object's own. Resetting handle_ then keeps the
  // destructor from destroying the window a second time.
  if (handle_.Value() < objects.size() && objects[handle_.Value()] == this) {
    objects[handle_.Value()] = nullptr;
  }
  handle_ = HWND();
}

// A menu loaded into the attributes belongs to the object until a window takes it; a window
// that was never made leaves it here.
void WindowObject::DestroyUnattachedMenu() {
  // Unbind leaves menuAttached_ set, so a menu that went with its window is not freed again here.
  if (!menuAttached_ && attributes_.menu && !IsChildStyle(attributes_.style)) {
    DestroyMenu(attributes_.menu);
  }
}

}  // namespace desk16
