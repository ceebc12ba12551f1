#include "platform/display/sdl/SdlInputTranslator.h"

#include <algorithm>

#include "platform/display/KeyTable.h"
#include "platform/display/sdl/SdlKeyMap.h"
#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

// The text SDL produced for the key just pressed, taken off the queue.
std::string TakeFollowingText() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      next.type != SDL_TEXTINPUT) {
    return "";
  }
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return next.text.text;
}

// SDL makes no text for Ctrl and Alt chords or for Enter, Esc, Tab and Backspace; the
// platform's TranslateMessage does, so the characters come from the key table.
std::string CharacterWithoutText(const SDL_KeyboardEvent& key) {
  const KeyInfo* physical = SdlKeyMap::FindPhysicalKey(key.keysym.scancode);
  if (physical == nullptr) {
    return "";
  }
  ModifierState modifiers;
  modifiers.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  modifiers.control = (key.keysym.mod & KMOD_CTRL) != 0;
  modifiers.alt = (key.keysym.mod & KMOD_ALT) != 0;
  unsigned char plain = static_cast<unsigned char>(physical->plain);
  if (!modifiers.control && !modifiers.alt && plain >= 0x20) {
    return "";
  }
  return KeyTable::CharacterFor(*physical, modifiers);
}

}  // namespace

SdlInputTranslator::SdlInputTranslator(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale) {}

POINT SdlInputTranslator::ScreenPoint(int windowX, int windowY) const {
  return POINT{static_cast<int16_t>(std::clamp(windowX / scale_, 0, width_ - 1)),
               static_cast<int16_t>(std::clamp(windowY / scale_, 0, height_ - 1))};
}

bool SdlInputTranslator::Feed(const SDL_Event& event, InputSink& sink) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      sink.MouseMoved(ScreenPoint(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button, sink);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key, sink);
    case SDL_TEXTINPUT:
      // Text with no key of its own: an input method, a compose sequence.
      sink.CharactersTyped(event.text.text);
      return true;
    default:
      return false;
  }
}

bool SdlInputTranslator::FeedButton(const SDL_MouseButtonEvent& button, InputSink& sink) {
  MouseButton which;
  switch (button.button) {
    case SDL_BUTTON_LEFT:
      which = MouseButton::Left;
      break;
    case SDL_BUTTON_RIGHT:
      which = MouseButton::Right;
      break;
    case SDL_BUTTON_MIDDLE:
      which = MouseButton::Middle;
      break;
    default:
      return false;
  }
  KeyAction action = button.state == SDL_PRESSED ? KeyAction::Press : KeyAction::Release;
  sink.MouseButtonChanged(which, action, ScreenPoint(button.x, button.y));
  return true;
}

bool SdlInputTranslator::FeedKey(const SDL_KeyboardEvent& key, InputSink& sink) {
  std::optional<KeyEvent> event = SdlKeyMap::Translate(key);
  if (!event) {
    return false;
  }
  std::string following;
  if (event->action == KeyAction::Press) {
    following = TakeFollowingText();
    // The key types one character; more (a compose sequence, an input method) comes after it.
    size_t first = std::max<size_t>(Utf8Text::SequenceLength(following, 0), 1);
    event->text = following.substr(0, first);
    following.erase(0, first);
    if (event->text.empty()) {
      event->text = CharacterWithoutText(key);
    }
  }
  sink.KeyChanged(*event);
  if (!following.empty()) {
    sink.CharactersTyped(following);
  }
  return true;
}

}  // namespace desk16
