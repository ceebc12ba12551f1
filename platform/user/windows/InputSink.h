// What a display back-end feeds into the window manager.
#pragma once

#include <cstdint>
#include <string>

#include "platform/api/types.h"

namespace desk16 {

enum class MouseButton { Left, Right, Middle };
enum class KeyAction { Press, Release };

// One key going down or up. A back-end hands the character the key produces with its press
// (as UTF-8, empty when none); the window manager keeps it for TranslateMessage, so no
// character arrives twice.
struct KeyEvent {
  UINT virtualKey = 0;
  BYTE scanCode = 0;
  bool extended = false;
  KeyAction action = KeyAction::Press;
  bool repeat = false;  // an auto-repeat of a key already down
  std::string text;
};

// How a session end may go: the user closing the display may be refused by a window; the end of
// a script ends the process whatever the windows answer.
enum class SessionEndKind { Cancellable, Forced };

// The window manager's side of the back-end interface. Coordinates are screen pixels.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void MouseMoved(POINT screen) = 0;
  virtual void MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) = 0;
  virtual void KeyChanged(const KeyEvent& key) = 0;
  // Characters without a key of their own (beyond ASCII): one WM_CHAR per byte.
  virtual void CharactersTyped(const std::string& utf8) = 0;
  // Asks the top-level windows, then ends the process unless a window refused a cancellable end.
  // Answers only when the session goes on.
  virtual void EndSession(SessionEndKind kind) = 0;
  // The user closed the host window the screen is shown in.
  virtual void HostWindowClosed() = 0;
};

}  // namespace desk16
