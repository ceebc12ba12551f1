// The keys of the press that closed the note: that press, every key held when it came and any
// key pressed while one of them is still down belong to it, and are swallowed until every key
// is up, whatever the modifiers and their order (Shift+Alt+F4 closes the note only). A key
// pressed once all keys are up acts normally, even when the release that left them up went to
// another window.
#pragma once

#include "platform/api/types.h"

class ChordSwallow {
 public:
  // The note has just closed: starts swallowing when a key is down (a press of the mouse holds
  // none).
  void NoteClosed();
  // Whether the key message (WM_KEYDOWN .. WM_SYSCHAR) for key is swallowed; the release that
  // leaves no key down is the last, and a fresh press while no other key is down ends it.
  bool Swallows(UINT message, WPARAM key, LPARAM flags);

 private:
  static bool FreshPressAlone(UINT message, WPARAM key, LPARAM flags);
  static bool AnyKeyDown(WPARAM besides = 0);

  bool swallowing_ = false;
};
