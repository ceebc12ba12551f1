// What the window benchmarks share: their window class and a loop that dispatches what waits.
#pragma once

#include "platform/api/desk16.h"

namespace desk16 {

// Registers "Bench", a class with procedure and the window colour as its background.
inline void RegisterBenchClass(WNDPROC procedure = DefWindowProc) {
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  windowClass.lpszClassName = "Bench";
  RegisterClass(&windowClass);
}

// Dispatches every waiting message, painting included, without waiting for input.
inline void DispatchAll() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

}  // namespace desk16
