/*
 * Keeps the running timers in one unsorted list and searches it for each question. Set adds or
 * restarts a timer, TakeDue hands out the earliest one due and moves its deadline on. Times are
 * 32-bit ticks that wrap, so deadlines are compared by signed difference, which holds while they
 * are less than 2^31 ticks apart.
 */
#include "platform/user/windows/TimerList.h"

#include <algorithm>

namespace desk16 {

UINT TimerList::Set(HWND window, uint64_t serial, UINT id, uint32_t interval, TIMERPROC procedure,
                    uint32_t now) {
  // A window-less timer's given id is ignored, so setting one never replaces another.
  if (!window) {
    id = FreeThreadTimerId();
    if (id == 0) {
      return 0;
    }
  }
  // With an interval of 0 a timer would still be due at the same now after TakeDue restarted it.
  interval = std::max<uint32_t>(interval, 1);
  for (Timer& timer : timers_) {
    if (timer.window == window && timer.id == id) {
      timer = Timer{window, serial, id, interval, now + interval, procedure};
      return id;
    }
  }
  timers_.push_back(Timer{window, serial, id, interval, now + interval, procedure});
  return id;
}

UINT TimerList::FreeThreadTimerId() {
  // The ids come round once all have been handed out: skip 0 and those still running.
  for (uint32_t tried = 0; tried <= 0xFFFF; ++tried) {
    UINT id = nextThreadTimerId_++;
    bool inUse = std::any_of(timers_.begin(), timers_.end(),
                             [&](const Timer& timer) { return !timer.window && timer.id == id; });
    if (id != 0 && !inUse) {
      return id;
    }
  }
  return 0;
}

bool TimerList::Kill(HWND window, UINT id) {
  return std::erase_if(timers_, [&](const Timer& timer) {
           return timer.window == window && timer.id == id;
         }) > 0;
}

void TimerList::KillAllOf(HWND window) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

bool TimerList::IsDue(const Timer& timer, uint32_t now) {
  // With now 0xFFFFFFFE and due 5 the difference is -7: not due yet, though now is the larger
  // number.
  return static_cast<int32_t>(now - timer.due) >= 0;
}

std::optional<Timer> TimerList::TakeDue(uint32_t now, HWND window) {
  Timer* earliest = nullptr;
  for (Timer& timer : timers_) {
    if (!IsDue(timer, now) || (window && timer.window != window)) {
      continue;
    }
    if (earliest == nullptr || static_cast<int32_t>(timer.due - earliest->due) < 0) {
      earliest = &timer;
    }
  }
  if (earliest == nullptr) {
    return std::nullopt;
  }
  Timer found = *earliest;
  // Counted from now, not from the old deadline: due 100, interval 50, collected at 260 gives 310,
  // and the missed periods are dropped.
  earliest->due = now + earliest->interval;
  return found;
}

std::optional<uint32_t> TimerList::NextDeadline(HWND window) const {
  std::optional<uint32_t> next;
  for (const Timer& timer : timers_) {
    if (window && timer.window != window) {
      continue;
    }
    if (!next || static_cast<int32_t>(timer.due - *next) < 0) {
      next = timer.due;
    }
  }
  return next;
}

}  // namespace desk16
