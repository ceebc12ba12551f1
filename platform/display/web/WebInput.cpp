#include "platform/display/web/WebInput.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/display/dom/DomKeyMap.h"
#include "platform/display/web/WebWaker.h"

// clang-format off
// The canvas's place on the page, for events the document receives.
EM_JS(int, desk16_canvas_left, (), { return Module.canvas.getBoundingClientRect().left; });
EM_JS(int, desk16_canvas_top, (), { return Module.canvas.getBoundingClientRect().top; });

// A press on the canvas gives it the keyboard (its default action, which the handler cancels);
// the right button's menu is the program's, not the browser's.
EM_JS(void, desk16_focus_canvas, (), { Module.canvas.focus(); });
EM_JS(void, desk16_keep_context_menu, (), {
  Module.canvas.addEventListener(
      'contextmenu', function(event) { event.preventDefault(); });
});
// clang-format on

namespace desk16 {
namespace {

constexpr const char* kCanvas = "#canvas";

WebInput& InputOf(void* userData) {
  return *static_cast<WebInput*>(userData);
}

// Every key the platform's keyboard has is kept from the browser while the canvas has the focus
// (Tab does not leave it, F10 and Alt do not reach the browser's menu), as far as it lets a page.
EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
  DomKey key;
  key.code = event->code;
  key.key = event->key;
  key.action = eventType == EMSCRIPTEN_EVENT_KEYDOWN ? KeyAction::Press : KeyAction::Release;
  key.repeat = event->repeat != 0;
  key.modifiers = ModifierState{event->shiftKey != 0, event->ctrlKey != 0, event->altKey != 0};
  std::optional<KeyEvent> translated = DomKeyMap::Translate(key);
  if (!translated) {
    return EM_FALSE;
  }
  InputOf(userData).QueueKey(std::move(*translated));
  return EM_TRUE;
}

EM_BOOL OnButton(int eventType, const EmscriptenMouseEvent* event, void* userData) {
  KeyAction action =
      eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? KeyAction::Press : KeyAction::Release;
  if (action == KeyAction::Press) {
    desk16_focus_canvas();
  }
  InputOf(userData).QueueButton(event->button, action, event->clientX, event->clientY);
  return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* userData) {
  InputOf(userData).ReleaseHeldKeys();
  return EM_FALSE;
}

EM_BOOL OnMove(int, const EmscriptenMouseEvent* event, void* userData) {
  InputOf(userData).QueueMove(event->clientX, event->clientY);
  return EM_FALSE;
}

}  // namespace

WebInput::WebInput(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale) {}

void WebInput::Listen() {
  const char* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
  emscripten_set_keydown_callback(kCanvas, this, EM_TRUE, &OnKey);
  emscripten_set_keyup_callback(kCanvas, this, EM_TRUE, &OnKey);
  emscripten_set_blur_callback(kCanvas, this, EM_TRUE, &OnBlur);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &OnButton);
  emscripten_set_mouseup_callback(document, this, EM_TRUE, &OnButton);
  emscripten_set_mousemove_callback(document, this, EM_TRUE, &OnMove);
  desk16_keep_context_menu();
}

POINT WebInput::ScreenPoint(long clientX, long clientY) const {
  long x = (clientX - desk16_canvas_left()) / scale_;
  long y = (clientY - desk16_canvas_top()) / scale_;
  return POINT{static_cast<int16_t>(std::clamp<long>(x, 0, width_ - 1)),
               static_cast<int16_t>(std::clamp<long>(y, 0, height_ - 1))};
}

void WebInput::QueueKey(KeyEvent key) {
  auto same = [&key](const KeyEvent& each) {
    return each.scanCode == key.scanCode && each.extended == key.extended;
  };
  auto found = std::find_if(held_.begin(), held_.end(), same);
  if (key.action == KeyAction::Press && found == held_.end()) {
    held_.push_back(key);
  } else if (key.action == KeyAction::Release && found != held_.end()) {
    held_.erase(found);
  }
  queue_.push_back(std::move(key));
  WebWaker::Wake();
}

void WebInput::ReleaseHeldKeys() {
  std::vector<KeyEvent> held = std::move(held_);
  held_.clear();
  for (KeyEvent& key : held) {
    key.action = KeyAction::Release;
    key.repeat = false;
    key.text.clear();
    QueueKey(std::move(key));
  }
}

void WebInput::QueueMove(long clientX, long clientY) {
  queue_.push_back(Move{ScreenPoint(clientX, clientY)});
  WebWaker::Wake();
}

// The DOM numbers the buttons left, middle, right; others (back, forward) the platform lacks.
void WebInput::QueueButton(unsigned short domButton, KeyAction action, long clientX, long clientY) {
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
  if (domButton >= std::size(kButtons)) {
    return;
  }
  queue_.push_back(Button{kButtons[domButton], action, ScreenPoint(clientX, clientY)});
  WebWaker::Wake();
}

// One event at a time, as a host's event queue hands them over: the window manager sees the
// keyboard and mouse as they were at each.
bool WebInput::FeedNext(InputSink& sink) {
  if (queue_.empty()) {
    return false;
  }
  Event event = std::move(queue_.front());
  queue_.pop_front();
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    sink.KeyChanged(*key);
  } else if (const auto* move = std::get_if<Move>(&event)) {
    sink.MouseMoved(move->screen);
  } else {
    const auto& button = std::get<Button>(event);
    sink.MouseButtonChanged(button.button, button.action, button.screen);
  }
  return true;
}

}  // namespace desk16
