// The window system's state, one per platform: classes, the window tree, the queue and the
// timers, focus and capture, the input router, painting, the clipboard and the display it runs
// on.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/user/windows/Clipboard.h"
#include "platform/user/windows/CreationFailure.h"
#include "platform/user/windows/DisplayBackend.h"
#include "platform/user/windows/FocusManager.h"
#include "platform/user/windows/FrameWidening.h"
#include "platform/user/windows/InputRouter.h"
#include "platform/user/windows/MenuActivation.h"
#include "platform/user/windows/MessageQueue.h"
#include "platform/user/windows/PaintManager.h"
#include "platform/user/windows/SessionEnd.h"
#include "platform/user/windows/TimerList.h"
#include "platform/user/windows/WindowClassRegistry.h"
#include "platform/user/windows/WindowTree.h"

namespace desk16 {

class WindowSystem {
 public:
  explicit WindowSystem(DisplayBackend* display);
  ~WindowSystem();

  // The running platform's window system; fails loudly when no platform runs.
  static WindowSystem& Current();

  // On a display the desktop paints first of all, before any window is shown on it.
  void StartPainting();

  uint32_t Now() const;
  // A message stamped with the time and the pointer's position, as queued messages are.
  MSG NewMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
  // Without a display time stands still unless a caller moves it on (tests do).
  void AdvanceClock(uint32_t milliseconds) { ownClock_ += milliseconds; }

  // The parts, each keeping its own state behind its interface; none is replaced while the
  // system runs.
  DisplayBackend* const display;
  WindowClassRegistry classes;
  const std::unique_ptr<WindowTree> tree;
  MessageQueue queue;
  TimerList timers;
  FocusManager focus;
  InputRouter input;
  MenuActivation menus;
  Clipboard clipboard;
  const std::unique_ptr<PaintManager> painting;

  // The last message the pump handed out, for GetMessagePos and GetMessageTime.
  const MSG& LastMessage() const { return lastMessage_; }

 private:
  // Each kept by the one class that writes it.
  friend class MessagePump;
  friend class WindowLifecycle;
  friend class SessionEnd;
  friend class CreationFailure;
  friend class FrameWidening;

  uint32_t ownClock_ = 0;
  MSG lastMessage_;
  int cascadeIndex_ = 0;  // where the next CW_USEDEFAULT window goes
  SessionEnd::ProcessEnder processEnder_ = SessionEnd::EndByExit;
  CreationFailure creationFailure_;  // the test switch that fails one creation
  FrameWidening frameWidening_;      // the test switch that widens the frames
};

}  // namespace desk16
