// What DefWindowProc does with the messages a window procedure leaves to the platform.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class Window;

class DefaultWindowProcedure {
 public:
  static LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT NonClient(Window& window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT Text(Window& window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT SystemCommand(HWND window, WPARAM command, LPARAM lParam);
  static void RestoreUnlessRefused(HWND window);
  static LRESULT NonClientButtonDown(HWND window, INT hit, LPARAM lParam);
  static LRESULT IconPressed(HWND window, LPARAM lParam);
  static LRESULT NonClientDoubleClick(HWND window, INT hit);
  static LRESULT Keys(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT EraseBackground(Window& window, HDC dc);
  static LRESULT Paint(HWND window);
};

// The brush a class background names: a system colour's brush for a colour index plus one.
HBRUSH ResolveClassBrush(HBRUSH background);

}  // namespace desk16
