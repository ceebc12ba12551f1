// The input a script command stands for, as the single events a user would make, so that the
// window system sees a script exactly as it sees a keyboard and a mouse.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/display/Script.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

struct MouseMoveInput {
  POINT point;
};

struct MouseButtonInput {
  MouseButton button = MouseButton::Left;
  KeyAction action = KeyAction::Press;
  POINT point;
};

// Characters that no key types: one UTF-8 sequence.
struct CharactersInput {
  std::string utf8;
};

using InputEvent = std::variant<MouseMoveInput, MouseButtonInput, KeyEvent, CharactersInput>;

class ScriptInput {
 public:
  static std::vector<InputEvent> ForKeys(const KeyCommand& command);
  // A character with a key is that key pressed and released, with Shift around it where needed;
  // any other character arrives on its own.
  static std::vector<InputEvent> ForText(const std::string& text);
  // The pointer moves to the point first, as a hand on a mouse would.
  static std::vector<InputEvent> ForMouse(const MouseCommand& command);
  static void Deliver(const InputEvent& event, InputSink& sink);

 private:
  static void AddChord(const KeyChord& chord, std::vector<InputEvent>& events);
};

}  // namespace desk16
