// The BUTTON class: push buttons (the default one with a heavy border), check boxes, radio
// buttons (automatic or left to the program) and group boxes. A press shows while the mouse
// holds it inside; the release inside, or the Space bar, clicks it and tells the parent with
// BN_CLICKED.
#pragma once

#include "platform/api/dialog.h"

namespace desk16 {

class WindowClassRegistry;

class ButtonControl {
 public:
  static constexpr const char* kClassName = "BUTTON";
  static constexpr int kExtraBytes = 2;  // the state word

  static constexpr WORD kCheckMask = 0x0003;
  static constexpr WORD kPushed = 0x0004;
  static constexpr WORD kFocused = 0x0008;
  static constexpr WORD kMouseHeld = 0x0010;
  static constexpr WORD kSpaceHeld = 0x0020;

  static LRESULT Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);

  static DWORD Kind(HWND button);
  static WORD State(HWND button);

 private:
  static void SetState(HWND button, WORD state);
  static void ChangeState(HWND button, WORD set, WORD clear);
  static UINT DialogCode(HWND button);
  static LRESULT Mouse(HWND button, UINT message, LPARAM lParam);
  static LRESULT Key(HWND button, UINT message, WPARAM key);
  static LRESULT ButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
  static void SetCheck(HWND button, WPARAM check);
  static void Click(HWND button);
  static void Release(HWND button);
  static void UncheckGroup(HWND button);
};

}  // namespace desk16
