/*
 * Takes a reference to the control before any other window's procedure runs and answers from it
 * afterwards; a control without a parent sends nothing and simply reports that it lives.
 */
#include "platform/user/controls/ControlParent.h"

#include "platform/api/dialog.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

bool ControlParent::Notify(HWND control, UINT code) {
  WindowReference self(control);
  HWND parent = GetParent(control);
  if (!parent) {
    return self.Alive();
  }
  return self.SendTo(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                     ControlNotifyParameter(control, code))
             .window != nullptr;
}

bool ControlParent::TakeFocus(HWND control) {
  WindowReference self(control);
  SetFocus(control);
  return self.Alive();
}

}  // namespace desk16
