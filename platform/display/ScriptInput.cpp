/*
 * Expands a script command into a flat list of input events and, as a separate step, hands a
 * single event to the InputSink. The split lets the runner spread one command over many turns. Key
 * commands and typed text both go through AddChord, so the two press and release keys by the same
 * rules.
 */
#include "platform/display/ScriptInput.h"

#include <algorithm>

#include "platform/api/keys.h"
#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

KeyEvent MakeKeyEvent(const KeyInfo& key, KeyAction action, std::string text = {}) {
  KeyEvent event;
  event.virtualKey = key.virtualKey;
  event.scanCode = key.scanCode;
  event.extended = key.extended;
  event.action = action;
  event.text = std::move(text);
  return event;
}

// Nothing clears a flag again, as the state lives only for the presses of one chord.
void HoldModifier(const KeyInfo& key, ModifierState& modifiers) {
  switch (key.virtualKey) {
    case VK_SHIFT:
      modifiers.shift = true;
      break;
    case VK_CONTROL:
      modifiers.control = true;
      break;
    case VK_MENU:
      modifiers.alt = true;
      break;
    default:
      break;
  }
}

// The length of the UTF-8 sequence that starts at text[start]; a byte that does not begin a
// well-formed sequence stands alone.
size_t SequenceLength(const std::string& text, size_t start) {
  // ForText moves on by this length, so a zero would keep its loop on the same byte for ever.
  return std::max<size_t>(Utf8Text::SequenceLength(text, start), 1);
}

}  // namespace

// A key's character is worked out before the key itself counts as held, so a modifier affects only
// the keys to its right. For ctrl+s the events are Ctrl down, S down with the text for Ctrl+S, S
// up, Ctrl up. Releases carry no text.
void ScriptInput::AddChord(const KeyChord& chord, std::vector<InputEvent>& events) {
  ModifierState modifiers;
  for (const KeyInfo* key : chord) {
    events.push_back(MakeKeyEvent(*key, KeyAction::Press, KeyTable::CharacterFor(*key, modifiers)));
    HoldModifier(*key, modifiers);
  }
  // Reverse iterators rather than a reversed view, which clang 14 cannot compile against
  // this standard library; the fuzzing build uses clang.
  for (auto key = chord.rbegin(); key != chord.rend(); ++key) {
    events.push_back(MakeKeyEvent(**key, KeyAction::Release));
  }
}

std::vector<InputEvent> ScriptInput::ForKeys(const KeyCommand& command) {
  std::vector<InputEvent> events;
  for (const KeyChord& chord : command.chords) {
    AddChord(chord, events);
  }
  return events;
}

// Each character is a chord of its own, so "AB" lets go of Shift between the letters. The table
// must know the name "shift", because AddChord dereferences each key.
std::vector<InputEvent> ScriptInput::ForText(const std::string& text) {
  static const KeyChord noModifier;
  const KeyChord withShift = {KeyTable::FindByName("shift")};
  std::vector<InputEvent> events;
  for (size_t index = 0; index < text.size();) {
    auto typed = KeyTable::FindForCharacter(text[index]);
    if (typed) {
      KeyChord chord = typed->needsShift ? withShift : noModifier;
      chord.push_back(typed->key);
      AddChord(chord, events);
      ++index;
      continue;
    }
    size_t length = SequenceLength(text, index);
    events.push_back(CharactersInput{text.substr(index, length)});
    index += length;
  }
  return events;
}

std::vector<InputEvent> ScriptInput::ForMouse(const MouseCommand& command) {
  std::vector<InputEvent> events = {MouseMoveInput{command.point}};
  auto addButton = [&](KeyAction action) {
    events.push_back(MouseButtonInput{command.button, action, command.point});
  };
  // A double click falls through into a click, which gives press, release, press, release after
  // the move: five events, all at one point.
  switch (command.gesture) {
    case MouseGesture::DoubleClick:
      addButton(KeyAction::Press);
      addButton(KeyAction::Release);
      [[fallthrough]];
    case MouseGesture::Click:
      addButton(KeyAction::Press);
      addButton(KeyAction::Release);
      break;
    case MouseGesture::Press:
      addButton(KeyAction::Press);
      break;
    case MouseGesture::Release:
      addButton(KeyAction::Release);
      break;
    case MouseGesture::Move:
      break;
  }
  return events;
}

void ScriptInput::Deliver(const InputEvent& event, InputSink& sink) {
  struct Deliverer {
    InputSink& sink;
    void operator()(const MouseMoveInput& move) { sink.MouseMoved(move.point); }
    void operator()(const MouseButtonInput& button) {
      sink.MouseButtonChanged(button.button, button.action, button.point);
    }
    void operator()(const KeyEvent& key) { sink.KeyChanged(key); }
    void operator()(const CharactersInput& characters) { sink.CharactersTyped(characters.utf8); }
  };
  // The visitor needs an overload for each type in InputEvent; a type added without one does not
  // compile.
  std::visit(Deliverer{sink}, event);
}

}  // namespace desk16
