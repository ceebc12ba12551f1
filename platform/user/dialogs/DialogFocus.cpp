#include "platform/user/dialogs/DialogFocus.h"

#include "platform/api/controls.h"
#include "platform/user/controls/DialogNavigator.h"
#include "platform/user/dialogs/DialogState.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {
namespace {

UINT DialogCode(HWND control) {
  return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0));
}

}  // namespace

bool DialogFocus::IsPushButton(HWND control) {
  return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void DialogFocus::MoveTo(HWND dialog, HWND control) {
  if (!control || !IsChild(dialog, control)) {
    return;
  }
  // Each send may destroy the control or the dialog: each step goes on only while they live.
  WindowReference target(control);
  WindowReference owner(dialog);
  if ((DialogCode(control) & DLGC_HASSETSEL) != 0) {
    // An end of -1 is the end of the text, whatever its length.
    target.Send(EM_SETSEL, 0, MAKELPARAM(0, static_cast<WORD>(-1)));
  }
  if (target.Alive()) {
    SetFocus(control);
  }
  if (owner.Alive()) {
    FollowFocus(dialog);
  }
}

void DialogFocus::Restore(HWND dialog) {
  HWND saved = DialogState::SavedFocus(dialog);
  if (!saved || !IsChild(dialog, saved) || !DialogNavigator::CanTakeFocus(saved)) {
    saved = DialogNavigator::NextTabStop(dialog, HWND(), Direction::Forward);
  }
  if (saved) {
    MoveTo(dialog, saved);
  }
}

void DialogFocus::FollowFocus(HWND dialog) {
  // A plain window whose keys go through IsDialogMessage keeps its buttons as they are.
  if (DialogState::IsDialog(dialog) && GetFocus() != DialogState::LastFocus(dialog)) {
    FollowFocusNow(dialog);
  }
}

void DialogFocus::FollowFocusNow(HWND dialog) {
  HWND focus = GetFocus();
  if (focus && !IsChild(dialog, focus)) {
    return;
  }
  DialogState::SetLastFocus(dialog, focus);
  bool focusIsPush = focus && IsPushButton(focus);
  UINT defaultId = DialogState::DefaultId(dialog);
  for (HWND control : DialogNavigator::Controls(dialog)) {
    UINT code = DialogCode(control);
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) {
      continue;
    }
    bool wanted =
        focusIsPush ? control == focus : static_cast<UINT>(GetDlgCtrlID(control)) == defaultId;
    bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
    if (wanted != isDefault) {
      SendMessage(control, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
  }
}

}  // namespace desk16
