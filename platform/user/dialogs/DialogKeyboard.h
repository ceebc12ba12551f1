// IsDialogMessage: the keyboard interface of dialogs, modal and modeless alike. Tab and
// Shift+Tab walk the Tab stops, the arrow keys walk a group, Enter presses the default button,
// Esc cancels, and a mnemonic moves to its control; what a focused control asks for with
// WM_GETDLGCODE it gets instead.
#pragma once

#include "platform/api/dialog.h"

namespace desk16 {

class DialogKeyboard {
 public:
  // Answers whether message was for dialog; if so it has been handled or dispatched.
  static bool Process(HWND dialog, MSG& message);

 private:
  static bool KeyDown(HWND dialog, const MSG& message, UINT code);
  static bool Character(HWND dialog, const MSG& message, UINT code);
  static void Tab(HWND dialog, HWND focus);
  static void Arrow(HWND dialog, HWND focus, WPARAM key);
  static void Enter(HWND dialog, HWND focus);
  static void Escape(HWND dialog);
  // Answers whether a control holds the mnemonic.
  static bool Mnemonic(HWND dialog, HWND focus, char letter);
  static void PressButton(HWND dialog, UINT id);
  static void Click(HWND control);
  static void Dispatch(HWND dialog, MSG& message);
};

}  // namespace desk16
