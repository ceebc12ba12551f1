/*
 * Passes a control's notification to its parent with SendMessage, so the parent has handled it
 * when Notify returns.
 */
#include "platform/user/ControlParent.h"

#include "platform/api/dialog.h"

namespace desk16 {

void ControlParent::Notify(HWND control, UINT code) {
  HWND parent = GetParent(control);
  if (!parent) {
    return;
  }
  SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
              ControlNotifyParameter(control, code));
}

}  // namespace desk16
