#include "platform/user/dialogs/DialogKeyboard.h"

#include "platform/user/controls/DialogNavigator.h"
#include "platform/user/dialogs/DialogFocus.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

bool ShiftHeld() {
  return GetKeyState(VK_SHIFT) < 0;
}

}  // namespace

bool DialogKeyboard::Process(HWND dialog, MSG& message) {
  if (!IsWindow(dialog) || (message.hwnd != dialog && !IsChild(dialog, message.hwnd))) {
    return false;
  }
  HWND focus = GetFocus();
  bool inDialog = focus == dialog || (focus && IsChild(dialog, focus));
  UINT kind = message.message;
  bool keyboard = kind == WM_KEYDOWN || kind == WM_CHAR || kind == WM_SYSCHAR;
  if (!inDialog || !keyboard) {
    Dispatch(dialog, message);
    return true;
  }
  UINT code = static_cast<UINT>(
      SendMessage(focus, WM_GETDLGCODE, message.wParam, PointerParameter(&message)));
  bool handled =
      kind == WM_KEYDOWN ? KeyDown(dialog, message, code) : Character(dialog, message, code);
  if (!handled) {
    Dispatch(dialog, message);
  }
  return true;
}

void DialogKeyboard::Dispatch(HWND dialog, MSG& message) {
  WindowReference running(dialog);
  TranslateMessage(&message);
  DispatchMessage(&message);
  if (running.Alive()) {
    DialogFocus::FollowFocus(dialog);
  }
}

bool DialogKeyboard::KeyDown(HWND dialog, const MSG& message, UINT code) {
  HWND focus = GetFocus();
  if ((code & DLGC_WANTMESSAGE) != 0) {
    return false;
  }
  switch (message.wParam) {
    case VK_TAB:
      if ((code & DLGC_WANTTAB) != 0) {
        return false;
      }
      Tab(dialog, focus);
      return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if ((code & DLGC_WANTARROWS) != 0) {
        return false;
      }
      Arrow(dialog, focus, message.wParam);
      return true;
    case VK_RETURN:
      Enter(dialog, focus);
      return true;
    case VK_ESCAPE:
      // Ctrl+Esc asks the window manager for its task list; it does not cancel the dialog.
      if (GetKeyState(VK_CONTROL) < 0) {
        return false;
      }
      Escape(dialog);
      return true;
    default:
      return false;
  }
}

bool DialogKeyboard::Character(HWND dialog, const MSG& message, UINT code) {
  char letter = static_cast<char>(message.wParam);
  bool alt = message.message == WM_SYSCHAR;
  // A control that takes characters keeps them; only Alt makes them mnemonics there.
  if (!alt && (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0) {
    return false;
  }
  if (Mnemonic(dialog, GetFocus(), letter)) {
    return true;
  }
  if (!alt && static_cast<unsigned char>(letter) > ' ') {
    // A letter that leads nowhere is a mistake the user hears.
    MessageBeep(MB_OK);
    return true;
  }
  return false;
}

void DialogKeyboard::Tab(HWND dialog, HWND focus) {
  Direction direction = ShiftHeld() ? Direction::Backward : Direction::Forward;
  HWND from = focus == dialog ? HWND() : focus;
  DialogFocus::MoveTo(dialog, DialogNavigator::NextTabStop(dialog, from, direction));
}

void DialogKeyboard::Arrow(HWND dialog, HWND focus, WPARAM key) {
  if (focus == dialog) {
    return;
  }
  Direction direction = key == VK_LEFT || key == VK_UP ? Direction::Backward : Direction::Forward;
  HWND next = DialogNavigator::NextInGroup(dialog, focus, direction);
  if (!next || next == focus) {
    return;
  }
  DialogFocus::MoveTo(dialog, next);
  // Moving within a group of radio buttons chooses the button moved to.
  UINT code = static_cast<UINT>(SendMessage(next, WM_GETDLGCODE, 0, 0));
  if ((code & DLGC_RADIOBUTTON) != 0) {
    Click(next);
  }
}

void DialogKeyboard::Enter(HWND dialog, HWND focus) {
  if (focus && focus != dialog && DialogFocus::IsPushButton(focus)) {
    PressButton(dialog, static_cast<UINT>(GetDlgCtrlID(focus)));
    return;
  }
  LRESULT defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
  bool hasDefault = HIWORD(PackedValue(defaultId)) == DC_HASDEFID;
  PressButton(dialog, hasDefault ? LOWORD(PackedValue(defaultId)) : static_cast<UINT>(IDOK));
}

void DialogKeyboard::Escape(HWND dialog) {
  PressButton(dialog, IDCANCEL);
}

void DialogKeyboard::PressButton(HWND dialog, UINT id) {
  HWND button = GetDlgItem(dialog, static_cast<INT>(id));
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(MB_OK);
    return;
  }
  SendMessage(dialog, WM_COMMAND, id, ControlNotifyParameter(button, BN_CLICKED));
}

void DialogKeyboard::Click(HWND control) {
  // The Space bar is the keyboard's click on a button.
  WindowReference pressed(control);
  if (pressed.Send(WM_KEYDOWN, VK_SPACE).window != nullptr) {
    pressed.Send(WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
  }
}

bool DialogKeyboard::Mnemonic(HWND dialog, HWND focus, char letter) {
  MnemonicTarget found =
      DialogNavigator::FindMnemonic(dialog, focus == dialog ? HWND() : focus, letter);
  HWND target = found.control;
  if (!target) {
    return false;
  }
  UINT code = static_cast<UINT>(SendMessage(target, WM_GETDLGCODE, 0, 0));
  // A label's mnemonic only moves to the control it names.
  if (found.owner == MnemonicOwner::Label || (code & DLGC_BUTTON) == 0) {
    DialogFocus::MoveTo(dialog, target);
    return true;
  }
  // A push button's mnemonic presses it; a check box or radio button's moves there and clicks.
  if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
    PressButton(dialog, static_cast<UINT>(GetDlgCtrlID(target)));
    return true;
  }
  WindowReference clicked(target);
  DialogFocus::MoveTo(dialog, target);
  if (clicked.Alive()) {
    Click(target);
  }
  return true;
}

}  // namespace desk16
