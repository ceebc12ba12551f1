/*
 * Writes script lines for input before passing the event on to sink_, which Around must have set
 * before the first event. Keys and typed characters meet in Type, which grows one line through
 * ReplaceLast, while a mouse press waits in press_ until a move or the release shows whether it is
 * a drag or a click. typed_ and lastClick_ describe the entry written last, so Append clears both
 * and its callers set them again afterwards. That order keeps ReplaceLast from overwriting some
 * other line.
 */
#include "platform/display/record/InputRecorder.h"

#include <algorithm>
#include <cstdlib>

#include "platform/api/keys.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

bool IsModifier(UINT virtualKey) {
  return virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
}

// The first named entry with the same virtual key serves as a fallback, and a later one replaces
// it only when its extended flag matches the event too. Null means the table has no name for the
// key.
const KeyInfo* KeyOf(const KeyEvent& key) {
  const KeyInfo* found = nullptr;
  for (const KeyInfo& each : KeyTable::Keys()) {
    if (each.virtualKey == key.virtualKey && !each.name.empty() &&
        (found == nullptr || each.extended == key.extended)) {
      found = &each;
    }
  }
  return found;
}

std::string PointWords(POINT point, MouseButton button) {
  std::string words = std::to_string(point.x) + " " + std::to_string(point.y);
  if (button == MouseButton::Right) {
    words += " right";
  } else if (button == MouseButton::Middle) {
    words += " middle";
  }
  return words;
}

// Whether the lines so far leave the pointer somewhere other than at.
bool MovedFrom(const std::optional<POINT>& recorded, POINT at) {
  return !recorded || recorded->x != at.x || recorded->y != at.y;
}

bool Near(POINT first, POINT second) {
  return std::abs(first.x - second.x) <= SystemMetrics::kDoubleClickDistance &&
         std::abs(first.y - second.y) <= SystemMetrics::kDoubleClickDistance;
}

}  // namespace

InputRecorder::InputRecorder(const std::string& file, int screenWidth, int screenHeight,
                             Clock clock, Namer namer)
    : file_(file), clock_(std::move(clock)), namer_(std::move(namer)) {
  file_.Append("# Recorded by desk16 on a " + std::to_string(screenWidth) + "x" +
               std::to_string(screenHeight) + " screen; play it with the same --screen.\n");
}

void InputRecorder::Append(const std::string& line) {
  typed_.clear();
  lastClick_.reset();
  file_.Append(line + "\n");
}

void InputRecorder::CatchUpPointer() {
  if (pointer_ && MovedFrom(recordedPointer_, *pointer_)) {
    Append("move " + PointWords(*pointer_, MouseButton::Left));
    recordedPointer_ = pointer_;
  }
}

void InputRecorder::Type(const std::string& text) {
  CatchUpPointer();
  // Read only after CatchUpPointer, since a move line clears typed_ and the text must then start a
  // type line of its own. Without such a move, "ab" followed by "c" replaces "type ab" with "type
  // abc".
  bool continuing = !typed_.empty();
  std::string typed = typed_ + text;
  if (continuing) {
    file_.ReplaceLast("type " + typed + "\n");
  } else {
    Append("type " + typed);
  }
  typed_ = typed;
}

void InputRecorder::KeyChanged(const KeyEvent& key) {
  if (key.action == KeyAction::Press) {
    KeyPressed(key);
  } else {
    KeyReleased(key);
  }
  sink_->KeyChanged(key);
}

void InputRecorder::KeyPressed(const KeyEvent& key) {
  const KeyInfo* info = KeyOf(key);
  if (IsModifier(key.virtualKey)) {
    // A repeated press of a held modifier changes nothing, so it cannot count as alone again after
    // another key was pressed.
    if (info != nullptr &&
        std::find(modifiers_.begin(), modifiers_.end(), info) == modifiers_.end()) {
      modifiers_.push_back(info);
      aloneModifier_ = info;
    }
    return;
  }
  aloneModifier_ = nullptr;
  CatchUpPointer();
  // Shift still lets a key yield text, but any other held modifier makes it a chord even when the
  // event carries text.
  bool commanding = std::any_of(modifiers_.begin(), modifiers_.end(),
                                [](const KeyInfo* held) { return held->virtualKey != VK_SHIFT; });
  // The cast keeps UTF-8 bytes from 0x80 up from comparing as negative where char is signed.
  if (!commanding && !key.text.empty() && static_cast<unsigned char>(key.text[0]) >= 0x20 &&
      key.text != "\x7f") {
    Type(key.text);
    return;
  }
  if (info == nullptr) {
    Append("# a key that scripts cannot name went down (virtual key " +
           std::to_string(key.virtualKey) + ")");
    return;
  }
  std::string chord;
  for (const KeyInfo* held : modifiers_) {
    chord += std::string(held->name) + "+";
  }
  Append("key " + chord + std::string(info->name));
}

void InputRecorder::KeyReleased(const KeyEvent& key) {
  const KeyInfo* info = KeyOf(key);
  if (!IsModifier(key.virtualKey) || info == nullptr) {
    return;
  }
  std::erase(modifiers_, info);
  // A modifier tapped alone is written only at its release, because until then it could still
  // become part of a chord.
  if (aloneModifier_ == info) {
    aloneModifier_ = nullptr;
    CatchUpPointer();
    Append("key " + std::string(info->name));
  }
}

void InputRecorder::CharactersTyped(const std::string& utf8) {
  aloneModifier_ = nullptr;
  Type(utf8);
  sink_->CharactersTyped(utf8);
}

void InputRecorder::MouseMoved(POINT screen) {
  pointer_ = screen;
  // Jitter within the double-click distance still counts as a click. Once a drag has begun, moves
  // back near the press point are recorded too.
  if (press_ && (press_->dragged || !Near(screen, press_->point))) {
    if (!press_->dragged) {
      press_->dragged = true;
      // Written late but with the point where the button went down, and ahead of the first move of
      // the drag.
      Append("press " + PointWords(press_->point, press_->button));
    }
    if (MovedFrom(recordedPointer_, screen)) {
      Append("move " + PointWords(screen, MouseButton::Left));
      recordedPointer_ = screen;
    }
  }
  sink_->MouseMoved(screen);
}

void InputRecorder::MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) {
  aloneModifier_ = nullptr;
  pointer_ = screen;
  // Every line a button makes takes the pointer there (a named click to the same thing).
  recordedPointer_ = screen;
  if (action == KeyAction::Press) {
    Pressed(button, screen);
  } else {
    Released(button, screen);
  }
  sink_->MouseButtonChanged(button, action, screen);
}

// What the press lands on is named now, before the window system acts on it: that is what the
// user saw, and what a script finds before it clicks.
void InputRecorder::Pressed(MouseButton button, POINT point) {
  // lastClick_ stays set here, as Released still needs it to spot a double click.
  typed_.clear();
  press_ = Press{button, point, clock_(), ClickLine(button, point), false};
}

std::string InputRecorder::ClickLine(MouseButton button, POINT point) const {
  std::string atPoint = "click " + PointWords(point, button);
  if (button != MouseButton::Left) {
    return atPoint;
  }
  std::optional<std::string> named = namer_(point);
  return named ? *named + " # at " + PointWords(point, button) : atPoint;
}

void InputRecorder::Released(MouseButton button, POINT point) {
  if (!press_ || press_->button != button) {
    Append("release " + PointWords(point, button));
    press_.reset();
    return;
  }
  Press press = *press_;
  press_.reset();
  if (press.dragged) {
    Append("release " + PointWords(point, button));
    return;
  }
  // Time counts from press to press, and the unsigned difference stays right when the clock wraps
  // around.
  if (lastClick_ && lastClick_->button == button && Near(lastClick_->point, press.point) &&
      press.time - lastClick_->time <=
          static_cast<uint32_t>(SystemMetrics::kDoubleClickMilliseconds)) {
    // The click written last was the first of a double click.
    const std::string& first = lastClick_->line;
    // "click 40 25" loses its first six characters and becomes "dblclick 40 25"; a line of another
    // form, such as a choose, falls back to the point of the first click.
    std::string twice = first.starts_with("click ")
                            ? "dblclick " + first.substr(6)
                            : "dblclick " + PointWords(lastClick_->point, button);
    file_.ReplaceLast(twice + "\n");
    // Cleared so that a third quick click starts a click line of its own.
    lastClick_.reset();
    return;
  }
  Append(press.clickLine);
  lastClick_ = Click{button, press.point, press.time, press.clickLine};
}

void InputRecorder::EndSession(SessionEndKind kind) {
  sink_->EndSession(kind);
}

// Closing the window is no input a script can give: the recording ends where the user stopped.
void InputRecorder::HostWindowClosed() {
  sink_->HostWindowClosed();
}

}  // namespace desk16
