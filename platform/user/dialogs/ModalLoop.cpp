#include "platform/user/dialogs/ModalLoop.h"

#include "platform/user/dialogs/DialogKeyboard.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

HWND ModalLoop::TopLevelOwner(HWND owner) {
  while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD) != 0) {
    owner = GetParent(owner);
  }
  return owner;
}

// Whether anything waits besides timers: a look at a due timer would use it up.
bool ModalLoop::HasWork() {
  MSG waiting;
  return PeekMessage(&waiting, HWND(), 0, WM_TIMER - 1, PM_NOREMOVE) ||
         PeekMessage(&waiting, HWND(), WM_TIMER + 1, 0xFFFF, PM_NOREMOVE);
}

INT ModalLoop::Loop(HWND dialog, HWND owner) {
  WindowReference running(dialog);
  WindowReference idleListener(owner);
  bool tellsIdle = owner && (GetWindowLong(dialog, GWL_STYLE) & DS_NOIDLEMSG) == 0;
  bool busySinceIdle = true;
  while (running.Alive() && !DialogState::IsEnded(dialog)) {
    MSG message;
    // The owner hears once each time the loop runs out of work, before it waits.
    if (tellsIdle && busySinceIdle && !HasWork()) {
      busySinceIdle = false;
      idleListener.Send(WM_ENTERIDLE, MSGF_DIALOGBOX, MAKELPARAM(dialog.Value(), 0));
      continue;
    }
    if (!GetMessage(&message, HWND(), 0, 0)) {
      PostQuitMessage(static_cast<INT>(message.wParam));
      return 0;
    }
    busySinceIdle = true;
    if (!DialogKeyboard::Process(dialog, message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
  return running.Alive() ? DialogState::Result(dialog) : -1;
}

INT ModalLoop::Run(DialogRequest request) {
  request.owner = TopLevelOwner(request.owner);
  request.mode = DialogMode::Modal;
  HWND dialog = DialogBuilder::Create(request);
  if (!dialog) {
    return -1;
  }
  HWND owner = request.owner;
  WindowReference running(dialog);
  WindowReference ownerAfter(owner);
  // 1. The owner takes no input while the dialog runs; one disabled already stays so after.
  bool disabledOwner = owner && IsWindowEnabled(owner);
  HWND focus = GetFocus();
  if (focus && IsChild(owner, focus)) {
    // Disabling takes the focus from a dialog under this one; it gets it back when reactivated.
    DialogState::SaveFocus(owner, focus);
  }
  if (disabledOwner) {
    EnableWindow(owner, FALSE);
  }
  // 2. The dialog shows and runs until EndDialog (which may come from WM_INITDIALOG already).
  INT result = DialogState::Result(dialog);
  if (!DialogState::IsEnded(dialog)) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    result = Loop(dialog, owner);
  }
  // 3. The owner comes back and is active again before the dialog goes, so the activation
  //    does not wander to another window.
  if (disabledOwner && ownerAfter.Alive()) {
    EnableWindow(owner, TRUE);
  }
  if (ownerAfter.Alive() && IsWindowVisible(owner)) {
    SetActiveWindow(owner);
  }
  if (running.Alive()) {
    DestroyWindow(dialog);
  }
  return result;
}

}  // namespace desk16
