#include "platform/framework/DialogObject.h"

#include "platform/framework/FrameworkState.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

DialogObject::DialogObject(WindowObject* parent, const char* resourceName)
    : WindowObject(parent, nullptr), resourceName_(resourceName != nullptr ? resourceName : "") {}

DialogObject::~DialogObject() {
  // The window goes while this is still a dialog object, so its last messages are answered the
  // way the dialog manager expects.
  if (Handle()) {
    DestroyWindow(Handle());
  }
}

bool DialogObject::Create() {
  if (Handle()) {
    return true;
  }
  ExpectWindow();
  HWND made = CreateDialogParam(ProgramInstance(), resourceName_.c_str(), ParentHandle(),
                                &DialogObject::DialogProcedure, PointerParameter(this));
  StopExpecting();
  EnableKeyboardHandler();
  return made && made == Handle();
}

const HandlerTable& DialogObject::Handlers() const {
  static const HandlerTable table(WindowObject::Handlers(),
                                  {
                                      OnCommand(IDOK, &DialogObject::Ok),
                                      OnCommand(IDCANCEL, &DialogObject::Cancel),
                                      OnMessage(WM_CLOSE, &DialogObject::Cancel),
                                  });
  return table;
}

void DialogObject::DefaultProcessing(MessageRecord& message) {
  message.result = FALSE;
}

INT DialogObject::Execute() {
  modal_ = true;
  ExpectWindow();
  INT result = DialogBoxParam(ProgramInstance(), resourceName_.c_str(), ParentHandle(),
                              &DialogObject::DialogProcedure, PointerParameter(this));
  StopExpecting();
  modal_ = false;
  if (Handle() && !IsWindow(Handle())) {
    Unbind();
  }
  return result;
}

void DialogObject::Ok(MessageRecord&) {
  if (CanClose()) {
    EndWith(IDOK);
  }
}

void DialogObject::Cancel(MessageRecord&) {
  EndWith(IDCANCEL);
}

bool DialogObject::HasResource() const {
  return FindResource(ProgramInstance(), ResourceType::Dialog, resourceName_.c_str()).has_value();
}

HWND DialogObject::Control(INT id) const {
  return Handle() ? GetDlgItem(Handle(), id) : HWND();
}

void DialogObject::EndWith(INT result) {
  if (modal_) {
    EndDialog(Handle(), result);
  } else {
    Discard();
  }
}

// The dialog manager asks this first for every message of the dialog. A message a table handles
// answers TRUE with its result in DWL_MSGRESULT; WM_INITDIALOG answers its handler's result
// (TRUE: give the focus to the first control), TRUE when unbound.
BOOL DialogObject::DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // While the object is being destroyed past its dialog part it is no dialog object any more:
  // the dialog manager's own handling is then all there is.
  FrameworkState& state = FrameworkState::Current();
  auto* object = dynamic_cast<DialogObject*>(ObjectFor(state, dialog));
  if (object == nullptr) {
    return FALSE;
  }
  MessageRecord record{dialog, message, wParam, lParam, 0};
  WindowReference running(dialog);
  bool handled = Deliver(state, object, record, WM_INITDIALOG);
  if (message == WM_INITDIALOG) {
    return handled ? static_cast<BOOL>(record.result) : TRUE;
  }
  // The handler may have destroyed the dialog, and its handle may name another window by now.
  if (handled && running.Alive()) {
    SetWindowLong(dialog, DWL_MSGRESULT, static_cast<LONG>(record.result));
  }
  return handled ? TRUE : FALSE;
}

}  // namespace desk16
