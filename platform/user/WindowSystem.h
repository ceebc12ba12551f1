// The window system's state, one per process: classes, the window tree, the queue and the
// timers, focus and capture, the input router, painting, the clipboard and the display it runs
// on.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/user/Clipboard.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/FocusManager.h"
#include "platform/user/InputRouter.h"
#include "platform/user/MenuActivation.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/PaintManager.h"
#include "platform/user/TimerList.h"
#include "platform/user/WindowClassRegistry.h"
#include "platform/user/WindowTree.h"

namespace desk16 {

class WindowSystem {
 public:
  WindowSystem(DisplayBackend* display, int width, int height);
  ~WindowSystem();

  // The running window system; made on first use without a display (as tests use it).
  static WindowSystem& Get();
  // Replaces the window system by a fresh one on display (or none), dropping every window,
  // class, message and timer without sending anything.
  static WindowSystem& Restart(DisplayBackend* display, int width, int height);

  uint32_t Now() const;
  // A message stamped with the time and the pointer's position, as queued messages are.
  MSG NewMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
  // Without a display time stands still unless a caller moves it on (tests do).
  void AdvanceClock(uint32_t milliseconds) { ownClock_ += milliseconds; }

  DisplayBackend* display = nullptr;
  WindowClassRegistry classes;
  std::unique_ptr<WindowTree> tree;
  MessageQueue queue;
  TimerList timers;
  FocusManager focus;
  InputRouter input;
  MenuActivation menus;
  Clipboard clipboard;
  std::unique_ptr<PaintManager> painting;
  MSG lastMessage;  // for GetMessagePos and GetMessageTime
  int cascadeIndex = 0;

 private:
  uint32_t ownClock_ = 0;
};

// Starts the window system on a display with a screen of width x height pixels.
WindowSystem& StartWindowSystem(DisplayBackend& display, int width, int height);

}  // namespace desk16
