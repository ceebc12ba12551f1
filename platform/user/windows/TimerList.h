// The timers of the one thread. A due timer yields one WM_TIMER however late it is collected,
// as on the platform; timers of a window go with it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/api/user.h"

namespace desk16 {

struct Timer {
  HWND window;
  uint64_t serial = 0;
  UINT id = 0;
  uint32_t interval = 0;
  uint32_t due = 0;
  TIMERPROC procedure = nullptr;
};

class TimerList {
 public:
  // Answers the timer's id: the given one for a window's timer, a new one for a window-less
  // timer; 0 when no id is left.
  UINT Set(HWND window, uint64_t serial, UINT id, uint32_t interval, TIMERPROC procedure,
           uint32_t now);
  bool Kill(HWND window, UINT id);
  void KillAllOf(HWND window);
  // The earliest timer due at now (for window when given), restarted for its next period.
  std::optional<Timer> TakeDue(uint32_t now, HWND window);
  // When the next timer (of window when given) falls due.
  std::optional<uint32_t> NextDeadline(HWND window) const;
  void Clear() { timers_.clear(); }

 private:
  static bool IsDue(const Timer& timer, uint32_t now);
  // 0 when every id is taken.
  UINT FreeThreadTimerId();
  std::vector<Timer> timers_;
  UINT nextThreadTimerId_ = 1;
};

}  // namespace desk16
