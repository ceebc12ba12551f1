#include "platform/user/windows/InputRouter.h"

#include <cstdlib>

#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SessionEnd.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowClassRegistry.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// Mouse messages come in the same order for client and frame: move, then down, up and
// double-click for the left, right and middle buttons.
UINT ButtonOffset(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return 1;
    case MouseButton::Right:
      return 4;
    default:
      return 7;
  }
}

DWORD PackCharacters(const std::string& text) {
  DWORD packed = 0;
  for (size_t index = 0; index < text.size() && index < 4; ++index) {
    packed |= static_cast<DWORD>(static_cast<uint8_t>(text[index])) << (8 * index);
  }
  return packed;
}

}  // namespace

InputRouter::MouseFilter InputRouter::SetMouseFilter(MouseFilter filter) {
  MouseFilter previous = std::move(mouseFilter_);
  mouseFilter_ = std::move(filter);
  return previous;
}

void InputRouter::MouseMoved(POINT screen) {
  // A pointer that stays where it is has not moved: no mouse reports that, and a script that
  // moves to a point before pressing there must not make a second WM_MOUSEMOVE.
  if (screen.x == cursor_.x && screen.y == cursor_.y) {
    return;
  }
  RouteMouse(MouseInput{MouseEventKind::Move, MouseButton::Left, screen});
}

void InputRouter::MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) {
  UINT key = button == MouseButton::Left    ? VK_LBUTTON
             : button == MouseButton::Right ? VK_RBUTTON
                                            : VK_MBUTTON;
  bool press = action == KeyAction::Press;
  keyboard_.Change(key, press ? Transition::Press : Transition::Release);
  RouteMouse(MouseInput{press ? MouseEventKind::Press : MouseEventKind::Release, button, screen});
}

void InputRouter::RouteMouse(const MouseInput& input) {
  cursor_ = input.screen;
  // 1. Mouse capture: the capture window gets every mouse message in its client coordinates,
  //    wherever the pointer is, over another window or a menu bar too.
  HWND capture = system_.focus.Capture();
  if (capture && system_.tree->Find(capture) != nullptr) {
    SendToCapture(capture, input);
    return;
  }
  // 2. System loops: a tracked menu sees the mouse before any window.
  if (mouseFilter_ && mouseFilter_(input)) {
    return;
  }
  // 3 and 4: disabled windows, then the hit test of the window stack.
  SendToWindowAt(input);
}

void InputRouter::SendToCapture(HWND capture, const MouseInput& input) {
  Window* window = system_.tree->Find(capture);
  POINT origin = system_.tree->ClientOrigin(*window);
  POINT client = MakePoint(input.screen.x - origin.x, input.screen.y - origin.y);
  PostInput(capture, MouseMessage(input, capture, MouseArea::Client), MouseKeys(),
            PointParameter(client), 0);
}

void InputRouter::SendToWindowAt(const MouseInput& input) {
  HWND target = system_.tree->WindowAt(input.screen);
  Window* window = system_.tree->Find(target);
  if (target == system_.tree->Desktop() || window == nullptr) {
    return;
  }
  bool press = input.kind == MouseEventKind::Press;
  // 3. Disabled windows (a modal dialog's owner among them) take no input; a press beeps.
  if (!system_.tree->IsEnabledForInput(*window)) {
    if (press) {
      MessageBeep(MB_OK);
    }
    return;
  }
  // 4. Hit test of the window stack: the deepest window under the pointer says which of its
  //    parts is there; a press activates its top-level window.
  WindowReference self(*window);
  WindowReference::SendResult hitTest = self.Send(WM_NCHITTEST, 0, PointParameter(input.screen));
  auto hit = static_cast<INT>(hitTest.answer);
  if (hitTest.window == nullptr || hit == HTNOWHERE || hit == HTTRANSPARENT || hit == HTERROR) {
    if (press && hit == HTERROR) {
      MessageBeep(MB_OK);
    }
    return;
  }
  ShowCursorFor(*hitTest.window, hit);
  if (press) {
    // Activation sends, and may destroy the window clicked or give its handle to another.
    ActivateOnClick(target);
    if (!self.Alive()) {
      return;
    }
    NotifyParentsOfPress(target, input);
    if (!self.Alive()) {
      return;
    }
  }
  if (hit != HTCLIENT) {
    PostInput(target, MouseMessage(input, target, MouseArea::Frame), static_cast<WPARAM>(hit),
              PointParameter(input.screen), 0);
    return;
  }
  POINT origin = system_.tree->ClientOrigin(*self.Get());
  POINT client = MakePoint(input.screen.x - origin.x, input.screen.y - origin.y);
  PostInput(target, MouseMessage(input, target, MouseArea::Client), MouseKeys(),
            PointParameter(client), 0);
}

void InputRouter::NotifyParentsOfPress(HWND target, const MouseInput& input) {
  WindowTree& tree = *system_.tree;
  UINT press = WM_MOUSEMOVE + ButtonOffset(input.button);
  Window* child = WindowReference::Find(target);
  while (child != nullptr && child->IsChild() && (child->ExStyle() & WS_EX_NOPARENTNOTIFY) == 0) {
    WindowReference parent(child->Parent());
    POINT origin = tree.ClientOrigin(*parent.Get());
    child =
        parent
            .Send(WM_PARENTNOTIFY, press,
                  PointParameter(MakePoint(input.screen.x - origin.x, input.screen.y - origin.y)))
            .window;
  }
}

CursorShape InputRouter::CursorForHit(INT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return CursorShape::SizeWestEast;
    case HTTOP:
    case HTBOTTOM:
      return CursorShape::SizeNorthSouth;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return CursorShape::SizeNorthWestSouthEast;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return CursorShape::SizeNorthEastSouthWest;
    default:
      return CursorShape::Arrow;
  }
}

void InputRouter::ShowCursorFor(const Window& window, INT hit) {
  CursorShape shape = CursorForHit(hit);
  if (hit == HTCLIENT && window.Class() != nullptr &&
      window.Class()->cursor == LoadCursor(HINSTANCE(), IDC_WAIT)) {
    shape = CursorShape::Wait;
  }
  ShowCursor(shape);
}

void InputRouter::ShowCursor(CursorShape shape) {
  DisplayBackend* display = system_.display;
  if (display != nullptr && shape != cursorShape_) {
    cursorShape_ = shape;
    display->SetCursor(shape);
  }
}

bool InputRouter::MovePointer(POINT screen) {
  DisplayBackend* display = system_.display;
  if (display == nullptr || !display->MovePointer(screen)) {
    return false;
  }
  cursor_ = screen;
  return true;
}

void InputRouter::ActivateOnClick(HWND target) {
  Window* topLevel = system_.tree->TopLevelOf(target);
  if (topLevel != nullptr && topLevel->Handle() != system_.focus.Active()) {
    system_.focus.Activate(*system_.tree, topLevel->Handle(), WA_CLICKACTIVE);
  }
}

bool InputRouter::IsDoubleClick(const PressRecord& press) const {
  if (!lastPress_ || lastPress_->window != press.window || lastPress_->button != press.button ||
      lastPress_->area != press.area) {
    return false;
  }
  return press.time - lastPress_->time <= SystemMetrics::kDoubleClickMilliseconds &&
         std::abs(press.point.x - lastPress_->point.x) <= SystemMetrics::kDoubleClickDistance &&
         std::abs(press.point.y - lastPress_->point.y) <= SystemMetrics::kDoubleClickDistance;
}

UINT InputRouter::MouseMessage(const MouseInput& input, HWND target, MouseArea area) {
  UINT base = area == MouseArea::Frame ? WM_NCMOUSEMOVE : WM_MOUSEMOVE;
  if (input.kind == MouseEventKind::Move) {
    return base;
  }
  UINT offset = ButtonOffset(input.button);
  if (input.kind == MouseEventKind::Release) {
    return base + offset + 1;
  }
  PressRecord press{target, input.button, system_.Now(), input.screen, area};
  // Frames always take double-clicks; client areas only when their class asks for them.
  Window* window = system_.tree->Find(target);
  bool wanted = area == MouseArea::Frame || (window != nullptr && window->Class() != nullptr &&
                                             (window->Class()->style & CS_DBLCLKS) != 0);
  bool doubleClick = wanted && IsDoubleClick(press);
  // A double-click ends the sequence: a third press starts a new one.
  lastPress_ = doubleClick ? std::nullopt : std::optional<PressRecord>(press);
  return base + offset + (doubleClick ? 2 : 0);
}

WPARAM InputRouter::MouseKeys() const {
  WPARAM keys = 0;
  keys |= keyboard_.IsDown(VK_LBUTTON) ? MK_LBUTTON : 0;
  keys |= keyboard_.IsDown(VK_RBUTTON) ? MK_RBUTTON : 0;
  keys |= keyboard_.IsDown(VK_MBUTTON) ? MK_MBUTTON : 0;
  keys |= keyboard_.IsDown(VK_SHIFT) ? MK_SHIFT : 0;
  keys |= keyboard_.IsDown(VK_CONTROL) ? MK_CONTROL : 0;
  return keys;
}

void InputRouter::KeyChanged(const KeyEvent& key) {
  Transition transition = key.action == KeyAction::Press ? Transition::Press : Transition::Release;
  // A key that comes up was down before, even when its press came before the display did.
  bool wasDown = keyboard_.Change(key.virtualKey, transition) || key.repeat ||
                 transition == Transition::Release;
  bool altHeld = keyboard_.IsDown(VK_MENU);
  bool controlHeld = keyboard_.IsDown(VK_CONTROL);
  // Alt chords, Alt itself and F10 are system keys; Ctrl+Alt chords are ordinary ones.
  bool systemKey =
      (altHeld && !controlHeld) || key.virtualKey == VK_MENU || key.virtualKey == VK_F10;
  HWND target = system_.focus.Focus();
  if (!target || system_.tree->Find(target) == nullptr) {
    // With nothing focused the active window gets the keys, all of them as system keys.
    target = system_.focus.Active();
    systemKey = true;
  }
  if (!target || system_.tree->Find(target) == nullptr) {
    return;
  }
  bool press = transition == Transition::Press;
  UINT message =
      systemKey ? (press ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (press ? WM_KEYDOWN : WM_KEYUP);
  DWORD lParam = KeyboardState::KeyParameter(
      key.scanCode, key.extended, systemKey && altHeld && !controlHeld, wasDown, transition);
  PostInput(target, message, key.virtualKey, static_cast<LPARAM>(lParam),
            press ? PackCharacters(key.text) : 0);
}

void InputRouter::CharactersTyped(const std::string& utf8) {
  HWND target = system_.focus.Focus();
  if (!target) {
    target = system_.focus.Active();
  }
  if (!target) {
    return;
  }
  for (char byte : utf8) {
    PostInput(target, WM_CHAR, static_cast<uint8_t>(byte), 1, 0);
  }
}

void InputRouter::KeyMessageTaken(const MSG& message) {
  UINT kind = message.message;
  if (kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN) {
    keysTaken_.Change(message.wParam, Transition::Press);
  } else if (kind == WM_KEYUP || kind == WM_SYSKEYUP) {
    keysTaken_.Change(message.wParam, Transition::Release);
  }
}

INT InputRouter::KeyStateAtMessage(UINT virtualKey) const {
  // Mouse buttons come with mouse messages, which carry their own state; they are read as
  // they are now.
  bool mouseButton =
      virtualKey == VK_LBUTTON || virtualKey == VK_RBUTTON || virtualKey == VK_MBUTTON;
  return mouseButton ? keyboard_.State(virtualKey) : keysTaken_.State(virtualKey);
}

void InputRouter::EndSession(SessionEndKind kind) {
  SessionEnd::Run(kind);
}

void InputRouter::HostWindowClosed() {
  hostClose_.Closed();
}

void InputRouter::PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            DWORD characters) {
  MSG posted = system_.NewMessage(window, message, wParam, lParam);
  posted.characters = characters;
  if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) {
    system_.queue.PostMove(posted, system_.tree->Serial(window));
  } else {
    system_.queue.Post(posted, system_.tree->Serial(window));
  }
}

}  // namespace desk16
