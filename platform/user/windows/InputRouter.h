// Turns the display's input into messages: mouse input is routed in numbered steps (capture,
// system loops, disabled windows, hit test of the window stack), keys go to the focus window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/api/user.h"
#include "platform/user/windows/DisplayBackend.h"
#include "platform/user/windows/HostWindowClose.h"
#include "platform/user/windows/InputSink.h"
#include "platform/user/windows/KeyboardState.h"

namespace desk16 {

class Window;
class WindowSystem;

enum class MouseEventKind { Move, Press, Release };

struct MouseInput {
  MouseEventKind kind = MouseEventKind::Move;
  MouseButton button = MouseButton::Left;
  POINT screen;
};

class InputRouter : public InputSink {
 public:
  // The system whose windows it routes input to.
  explicit InputRouter(WindowSystem& system) : system_(system), hostClose_(system) {}

  void MouseMoved(POINT screen) override;
  void MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) override;
  void KeyChanged(const KeyEvent& key) override;
  void CharactersTyped(const std::string& utf8) override;
  void EndSession(SessionEndKind kind) override;
  void HostWindowClosed() override;

  POINT CursorPosition() const { return cursor_; }
  // The cursor a part of a window shows: a sizing arrow over a sizing border or corner (the
  // HTLEFT..HTBOTTOMRIGHT codes), the arrow elsewhere.
  static CursorShape CursorForHit(INT hit);
  // Shows shape until the pointer moves over another part; a system loop shows its own so.
  void ShowCursor(CursorShape shape);
  // Puts the pointer at screen when the display can; answers whether it did.
  bool MovePointer(POINT screen);
  const KeyboardState& Keyboard() const { return keyboard_; }
  // The keys as the messages taken from the queue so far left them, which is what GetKeyState
  // answers: a program reading Shift for a Tab it takes sees Shift as it was when Tab went
  // down, however far the keyboard has gone on since.
  void KeyMessageTaken(const MSG& message);
  INT KeyStateAtMessage(UINT virtualKey) const;

  // A system loop (menu tracking) that sees mouse input before any window; it answers whether
  // it took the input. Empty when no such loop runs.
  using MouseFilter = std::function<bool(const MouseInput&)>;
  MouseFilter SetMouseFilter(MouseFilter filter);

 private:
  void RouteMouse(const MouseInput& input);
  void SendToCapture(HWND capture, const MouseInput& input);
  void SendToWindowAt(const MouseInput& input);
  void ActivateOnClick(HWND window);
  // A press in a child is told to each of its parents, in their client coordinates, unless
  // a child on the way asked not to (WS_EX_NOPARENTNOTIFY).
  void NotifyParentsOfPress(HWND target, const MouseInput& input);
  // The class cursor over a client area, the sizing cursor over a sizing frame.
  void ShowCursorFor(const Window& window, INT hit);
  enum class MouseArea { Client, Frame };
  struct PressRecord {
    HWND window;
    MouseButton button = MouseButton::Left;
    uint32_t time = 0;
    POINT point;
    MouseArea area = MouseArea::Client;
  };
  UINT MouseMessage(const MouseInput& input, HWND window, MouseArea area);
  bool IsDoubleClick(const PressRecord& press) const;
  WPARAM MouseKeys() const;
  void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD characters);

  WindowSystem& system_;
  KeyboardState keyboard_;
  KeyboardState keysTaken_;
  POINT cursor_;
  MouseFilter mouseFilter_;
  CursorShape cursorShape_ = CursorShape::Arrow;
  // The last press that may start a double-click.
  std::optional<PressRecord> lastPress_;
  HostWindowClose hostClose_;
};

}  // namespace desk16
