/*
 * Handles the messages of dialog windows: the dialog's own procedure, if DialogState has one, goes
 * first, and a message it answers with FALSE goes on to DefaultHandling. That covers activation,
 * focus, closing, moving between controls and the default button's id, and leaves other messages
 * to DefWindowProc. The functions are static and keep nothing between messages; what must last is
 * held through DialogState or in the window itself.
 */
#include "platform/user/dialogs/DialogWindow.h"

#include "platform/api/gdi.h"
#include "platform/user/controls/DialogNavigator.h"
#include "platform/user/dialogs/DialogFocus.h"
#include "platform/user/dialogs/DialogState.h"
#include "platform/user/windows/SystemClasses.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

void DialogWindow::Register(WindowClassRegistry& registry) {
  SystemClasses::Register(registry, {.name = kClassName,
                                     .procedure = Procedure,
                                     .background = COLOR_WINDOW,
                                     .windowExtraBytes = DLGWINDOWEXTRA});
}

LRESULT DialogWindow::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DLGPROC procedure = DialogState::Procedure(dialog)) {
    // Made before the call, because afterwards there may be no window left to refer to.
    WindowReference running(dialog);
    if (BOOL handled = procedure(dialog, message, wParam, lParam)) {
      return HandledAnswer(running, message, handled);
    }
  }
  return DefaultHandling(dialog, message, wParam, lParam);
}

LRESULT DialogWindow::HandledAnswer(const WindowReference& dialog, UINT message, BOOL handled) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLOR:
    case WM_QUERYDRAGICON:
      return handled;
    default:
      return dialog.Alive() ? GetWindowLong(dialog.Handle(), DWL_MSGRESULT) : 0;
  }
}

void DialogWindow::Activated(HWND dialog, WPARAM state) {
  if (state == WA_INACTIVE) {
    // Only a focus inside the dialog is saved; if it is elsewhere, the control saved earlier
    // stands.
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) {
      DialogState::SaveFocus(dialog, focus);
    }
    return;
  }
  if (!IsIconic(dialog)) {
    DialogFocus::Restore(dialog);
  }
}

void DialogWindow::Close(HWND dialog) {
  // A dialog that forbids closing ignores the request silently, while a disabled Cancel button
  // beeps.
  if (DialogState::CannotClose(dialog)) {
    return;
  }
  // Closing is cancelling, unless Cancel is there and cannot be pressed.
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel && !IsWindowEnabled(cancel)) {
    MessageBeep(MB_OK);
    return;
  }
  // Nothing is destroyed here: the command comes back through Procedure, and the dialog stays open
  // unless its own procedure acts on it. It is sent even when there is no Cancel button.
  SendMessage(dialog, WM_COMMAND, IDCANCEL, ControlNotifyParameter(cancel, BN_CLICKED));
}

void DialogWindow::NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  HWND target;
  // A nonzero low word means wParam is the handle of the control to go to; otherwise wParam is a
  // direction, nonzero for backward from the current focus.
  if (LOWORD(PackedValue(lParam)) != 0) {
    target = HWND(wParam);
  } else {
    target = DialogNavigator::NextTabStop(dialog, GetFocus(),
                                          wParam != 0 ? Direction::Backward : Direction::Forward);
  }
  DialogFocus::MoveTo(dialog, target);
}

LRESULT DialogWindow::DefaultHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      Activated(dialog, wParam);
      return 0;
    case WM_SETFOCUS:
      DialogFocus::Restore(dialog);
      return 0;
    case WM_CLOSE:
      Close(dialog);
      return 0;
    case WM_NEXTDLGCTL:
      NextControl(dialog, wParam, lParam);
      return 0;
    case DM_GETDEFID: {
      UINT id = DialogState::DefaultId(dialog);
      // The id goes in the low word and DC_HASDEFID in the high word; an id of 0 counts as no
      // default and answers plain 0.
      return id != 0 ? MAKELRESULT(static_cast<WORD>(id), DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
      DialogState::SetDefaultId(dialog, wParam);
      DialogFocus::FollowFocusNow(dialog);
      return TRUE;
    case WM_COMMAND:
      return 0;
    default:
      return DefWindowProc(dialog, message, wParam, lParam);
  }
}

}  // namespace desk16
