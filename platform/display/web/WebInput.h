// The page's mouse and keyboard through emscripten's HTML5 API: the browser's event handlers
// translate each event and queue it here, while the program sleeps; the display feeds the queue
// to the window manager when the program runs again.
#pragma once

#include <deque>
#include <variant>
#include <vector>

#include "platform/api/types.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

class WebInput {
 public:
  // The canvas shows each screen pixel as scale x scale CSS pixels; the screen is width x height.
  WebInput(int width, int height, int scale);
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Installs the handlers on the canvas (presses, keys) and the document (moves and releases,
  // so that a drag that leaves the canvas is still followed).
  void Listen();

  // Feeds the oldest queued event to sink; answers whether there was one.
  bool FeedNext(InputSink& sink);

  // For the handlers.
  void QueueKey(KeyEvent key);
  // The canvas lost the keyboard: the keys held down are let go, so that none stays down for
  // the program (Alt held while the user clicks elsewhere or leaves the window).
  void ReleaseHeldKeys();
  void QueueMove(long clientX, long clientY);
  void QueueButton(unsigned short domButton, KeyAction action, long clientX, long clientY);

 private:
  struct Move {
    POINT screen;
  };
  struct Button {
    MouseButton button;
    KeyAction action;
    POINT screen;
  };
  using Event = std::variant<KeyEvent, Move, Button>;

  POINT ScreenPoint(long clientX, long clientY) const;

  int width_;
  int height_;
  int scale_;
  std::deque<Event> queue_;
  std::vector<KeyEvent> held_;
};

}  // namespace desk16
