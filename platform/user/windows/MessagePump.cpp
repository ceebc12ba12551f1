/*
 * Picks the next message for a program and waits when there is none. Get loops between Next, which
 * tries each source in turn, and Idle, which presents the drawing and then waits for the display
 * or moves the clock on to the next timer. Peek makes a single pass and doesn't wait. Both record
 * a removed message in lastMessage_ and hand it to the input router, so the key state follows what
 * the program has taken.
 */
#include "platform/user/windows/MessagePump.h"

#include "platform/user/windows/SessionEnd.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowSystem::Current().NewMessage(window, message, wParam, lParam);
}

}  // namespace

std::optional<MSG> MessagePump::NextPaint(const MessageFilter& filter) {
  WindowSystem& system = WindowSystem::Current();
  HWND root = filter.window ? filter.window : system.tree->Desktop();
  HWND window = system.painting->NextToPaint(root);
  MSG paint = Make(window, WM_PAINT, 0, 0);
  if (!window || !filter.Accepts(paint)) {
    return std::nullopt;
  }
  return paint;
}

std::optional<MSG> MessagePump::NextTimer(const MessageFilter& filter) {
  WindowSystem& system = WindowSystem::Current();
  if (!filter.Accepts(Make(filter.window, WM_TIMER, 0, 0))) {
    return std::nullopt;
  }
  std::optional<Timer> due = system.timers.TakeDue(system.Now(), filter.window);
  // A timer can outlive its window. When the serial no longer matches, the timers of that handle
  // are killed and the next due one is tried; a timer without a window skips the check.
  while (due && due->window && !system.tree->IsSame(due->window, due->serial)) {
    system.timers.KillAllOf(due->window);
    due = system.timers.TakeDue(system.Now(), filter.window);
  }
  if (!due) {
    return std::nullopt;
  }
  return Make(due->window, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->procedure));
}

std::optional<MSG> MessagePump::Next(const MessageFilter& filter, Removal removal) {
  WindowSystem& system = WindowSystem::Current();
  if (std::optional<MSG> posted = system.queue.Take(*system.tree, filter, removal)) {
    return posted;
  }
  // The filter isn't consulted here, so WM_QUIT gets through even to a call limited to one window
  // or message range. A peek that doesn't remove leaves the quit code set for a later call.
  if (std::optional<INT> quit = system.queue.QuitCode()) {
    if (removal == Removal::Remove) {
      system.queue.ClearQuit();
    }
    return Make(HWND(), WM_QUIT, static_cast<WPARAM>(*quit), 0);
  }
  if (std::optional<MSG> paint = NextPaint(filter)) {
    return paint;
  }
  return NextTimer(filter);
}

// Only a timer the waiting call can take ends the wait: one due for a window the filter leaves
// out would end every wait at once and the loop would spin.
bool MessagePump::Idle(const MessageFilter& filter) {
  WindowSystem& system = WindowSystem::Current();
  system.painting->Present();
  std::optional<uint32_t> deadline;
  if (filter.Accepts(Make(filter.window, WM_TIMER, 0, 0))) {
    deadline = system.timers.NextDeadline(filter.window);
  }
  if (system.display != nullptr) {
    system.display->WaitForInput(system.input, deadline);
    return true;
  }
  // Without a display the only thing that can still happen is a timer; its time is ours.
  if (deadline && static_cast<int32_t>(*deadline - system.Now()) > 0) {
    system.AdvanceClock(*deadline - system.Now());
    return true;
  }
  SessionEnd::Run(SessionEndKind::Forced);
  return false;
}

bool MessagePump::Get(MSG& message, const MessageFilter& filter) {
  for (;;) {
    if (std::optional<MSG> next = Next(filter, Removal::Remove)) {
      message = *next;
      WindowSystem::Current().lastMessage_ = message;
      WindowSystem::Current().input.KeyMessageTaken(message);
      return message.message != WM_QUIT;
    }
    if (!Idle(filter)) {
      // Nothing more can arrive, so the caller's message loop is ended with a WM_QUIT of code 0
      // that nobody posted.
      message = Make(HWND(), WM_QUIT, 0, 0);
      return false;
    }
  }
}

bool MessagePump::Peek(MSG& message, const MessageFilter& filter, Removal removal) {
  std::optional<MSG> next = Next(filter, removal);
  if (!next) {
    WindowSystem::Current().painting->Present();
    return false;
  }
  message = *next;
  if (removal == Removal::Remove) {
    WindowSystem::Current().lastMessage_ = message;
    WindowSystem::Current().input.KeyMessageTaken(message);
  }
  return true;
}

}  // namespace desk16
