// The framework's ordinary window object: creation attributes, a parent object, the window once
// it is made, the child objects it owns, and message handling through per-class handler tables.
//
// The object is bound to its window before the first message of creation, so WM_GETMINMAXINFO,
// WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE reach its handlers; the set-up step follows WM_CREATE,
// before the window is shown. Destroying the object deletes the child objects still listed,
// then destroys its window. While an object is being destroyed, a message for it reaches only
// the handlers of the classes whose destructors have not yet run (C++ gives the object the type
// of the class being destroyed), so a derived handler never sees a half-destroyed object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/api/user.h"
#include "platform/framework/BaseObject.h"
#include "platform/framework/CreationAttributes.h"
#include "platform/framework/HandlerTable.h"
#include "platform/framework/MessageRecord.h"

namespace desk16 {

struct FrameworkState;

class WindowObject : public BaseObject {
 public:
  // The class a window object's window belongs to unless ClassName is replaced.
  static constexpr const char* kDefaultClassName = "Desk16Window";

  // parent: the object whose window will be this one's parent (or owner), or null. title: the
  // window's text; null for none.
  WindowObject(WindowObject* parent, const char* title);

  // Virtual operations, in this slot order, which derived classes rely on.
  //
  // Deletes the child objects still listed, then destroys the window (and its child windows).
  ~WindowObject() override;
  // The window class's name; "Desk16Window" by default.
  virtual const char* ClassName();
  // Fills the class settings used when the class is registered: CS_HREDRAW | CS_VREDRAW, the
  // default application icon, the arrow cursor and COLOR_WINDOW + 1 as background.
  virtual void ClassSettings(WNDCLASS& settings);
  // Registers ClassName with ClassSettings unless it is registered already. Answers whether the
  // class is there.
  virtual bool Register();
  // Registers the class and makes the window from the creation attributes. Answers whether the
  // window exists afterwards.
  virtual bool Create();
  // Called once the window exists, right after WM_CREATE, before the window is shown.
  virtual void SetUp();
  // Called for WM_PAINT between BeginPaint and EndPaint.
  virtual void Paint(HDC dc, PAINTSTRUCT& paint);
  // Whether the window may close; the default asks every child object and answers whether all
  // agreed.
  virtual bool CanClose();
  // The exit command (also WM_CLOSE, so Close on the system menu and Alt+F4). For the
  // application's main window: asks the application whether it may close and, if so, has it
  // delete this object at once. For another window: if it may close, the object is deleted by
  // its owner (the parent object, or the application), which destroys the window.
  virtual void Close();
  // Destroys the window and its child windows; the object stays, without a window.
  virtual void Destroy();
  // The class's handler table; each derived class that binds anything replaces it.
  virtual const HandlerTable& Handlers() const;
  // What a message that no table binds gets: DefWindowProc for an ordinary window. A command
  // that no table binds gets nothing and never reaches this.
  virtual void DefaultProcessing(MessageRecord& message);

  HWND Handle() const { return handle_; }
  WindowObject* Parent() const { return parent_; }
  CreationAttributes& Attributes() { return attributes_; }
  const CreationAttributes& Attributes() const { return attributes_; }
  // Whether the set-up step has run: a destructor that saves what the set-up step loaded checks
  // it, so an object whose window never came to be writes nothing.
  bool IsSetUp() const { return setUp_; }

  // The keyboard-handler flag: when this window is the active top-level window, the message loop
  // passes its keys through IsDialogMessage (Tab and the arrows move among its controls). On a
  // child window the flag has no effect.
  void EnableKeyboardHandler() { keyboardHandler_ = true; }
  bool IsKeyboardHandler() const { return keyboardHandler_; }

  // Child objects this object owns, oldest first.
  const std::vector<std::unique_ptr<WindowObject>>& Children() const { return children_; }
  // Takes child over; it is deleted with this object unless deleted earlier.
  WindowObject* AdoptChild(std::unique_ptr<WindowObject> child);
  // Deletes a child object at once: it leaves the list, its destructor runs and its window goes.
  // A pointer that is not one of this object's children is left alone.
  void DeleteChild(WindowObject* child);
  // Takes a child object out of the list and gives it to the caller; null when not listed.
  std::unique_ptr<WindowObject> ReleaseChild(WindowObject* child);

  // Deletes doomed (null is allowed) inside one group of profile writes, so that what its
  // destructors and its children's write to one profile (a list saved key by key) reaches the
  // file as one replace. The application and window objects delete the objects they own
  // through here.
  static void Delete(std::unique_ptr<WindowObject> doomed);

  // The object bound to window, or null.
  static WindowObject* FromHandle(HWND window);

  // The exit command in handler form: binding a menu command to it makes that command close the
  // window (see Close).
  void ExitCommand(MessageRecord& message);

  // The window procedure of every class a window object registers.
  static LRESULT StandardProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  // Runs one message through the tables and default handling. Answers whether a binding handled
  // it (a dialog's procedure answers the dialog manager with that). The object may be gone
  // afterwards: a handler may have had it deleted.
  bool Dispatch(MessageRecord& message);
  // Delivers a message to object and, if it is still bound afterwards, runs the set-up step
  // after setUpMessage (WM_CREATE for a window, WM_INITDIALOG for a dialog) and forgets the
  // window after WM_NCDESTROY. Answers what Dispatch answered. Both take the running platform's
  // framework state, looked up once for the message, which lasts at least as long.
  static bool Deliver(FrameworkState& state, WindowObject* object, MessageRecord& message,
                      UINT setUpMessage);
  // The object bound to window, or else the object waiting for its window, which is then bound
  // to it: the first message of a creation binds the object before any handler runs.
  static WindowObject* ObjectFor(FrameworkState& state, HWND window);
  // Makes this the object that the next window of a framework procedure binds to.
  void ExpectWindow();
  // Stops waiting for a window that never came.
  void StopExpecting();
  // Forgets the window: messages for it no longer reach this object.
  void Unbind();
  // Has the owner (the parent object, or the application) delete this object at once, which
  // destroys its window; an object nobody owns only loses its window. Nothing of the object may
  // be touched afterwards.
  void Discard();
  // What the creation attributes give as the menu argument of CreateWindow.
  HMENU MenuArgument() const;
  HWND ParentHandle() const;
  // The instance classes are registered with and windows made for.
  static HINSTANCE ProgramInstance();

  // Handlers of the base table.
  void PaintMessage(MessageRecord& message);
  void CloseMessage(MessageRecord& message);

 private:
  static WindowObject* BoundIn(const FrameworkState& state, HWND window);
  // Whether window is still bound by the binding numbered binding.
  static bool StillBound(const FrameworkState& state, HWND window, uint64_t binding);
  bool DispatchCommand(MessageRecord& message);
  void Bind(HWND window);
  void DestroyUnattachedMenu();

  WindowObject* parent_ = nullptr;
  CreationAttributes attributes_;
  HWND handle_;
  uint64_t binding_ = 0;  // the number of the binding to handle_
  std::vector<std::unique_ptr<WindowObject>> children_;
  bool keyboardHandler_ = false;
  bool setUp_ = false;
  bool menuAttached_ = false;
};

}  // namespace desk16
