// The platform's message functions: sending and posting, the message loop's calls, timers.
#include <vector>

#include "platform/api/user.h"
#include "platform/user/windows/DefaultWindowProcedure.h"
#include "platform/user/windows/MessagePump.h"
#include "platform/user/windows/WindowSystem.h"

using desk16::MessageFilter;
using desk16::MessagePump;
using desk16::Removal;
using desk16::Window;
using desk16::WindowSystem;

namespace {

// The character a key makes when the display handed none with it: the control characters of
// Enter, Backspace, Tab and Esc, and Ctrl with a letter.
char ControlCharacter(WPARAM virtualKey) {
  // These keys come before the test for Ctrl, so they make the same character with or without it.
  switch (virtualKey) {
    case VK_RETURN:
      return '\r';
    case VK_BACK:
      return '\b';
    case VK_TAB:
      return '\t';
    case VK_ESCAPE:
      return '\x1B';
    default:
      break;
  }
  bool control = WindowSystem::Current().input.Keyboard().IsDown(VK_CONTROL);
  if (control && virtualKey >= 'A' && virtualKey <= 'Z') {
    // Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26.
    return static_cast<char>(virtualKey - 'A' + 1);
  }
  return '\0';
}

}  // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* target = WindowSystem::Current().tree->Find(window);
  // A handle with no window, or a window with no procedure, answers 0, which the caller cannot
  // tell from a procedure's own 0.
  if (target == nullptr || target->Procedure() == nullptr) {
    return 0;
  }
  // Only the procedure's address is taken from the window: the procedure may destroy it.
  WNDPROC procedure = target->Procedure();
  return procedure(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowSystem& system = WindowSystem::Current();
  // A null window is allowed and posts a message that belongs to no window; only a handle that
  // finds nothing is refused.
  if (window && system.tree->Find(window) == nullptr) {
    return FALSE;
  }
  MSG posted = system.NewMessage(window, message, wParam, lParam);
  // The serial is read while the window is known to exist; 0 goes with a message for no window.
  system.queue.Post(posted, window ? system.tree->Serial(window) : 0);
  return TRUE;
}

void PostQuitMessage(INT exitCode) {
  WindowSystem::Current().queue.PostQuit(exitCode);
}

BOOL GetMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage) {
  if (message == nullptr) {
    // FALSE is also what ends the usual message loop, so a null message stops the loop.
    return FALSE;
  }
  return MessagePump::Get(*message, MessageFilter{window, firstMessage, lastMessage}) ? TRUE
                                                                                      : FALSE;
}

BOOL PeekMessage(MSG* message, HWND window, UINT firstMessage, UINT lastMessage, UINT remove) {
  if (message == nullptr) {
    return FALSE;
  }
  // Only the PM_REMOVE bit counts; other bits in remove have no effect.
  Removal removal = (remove & PM_REMOVE) != 0 ? Removal::Remove : Removal::Keep;
  return MessagePump::Peek(*message, MessageFilter{window, firstMessage, lastMessage}, removal)
             ? TRUE
             : FALSE;
}

BOOL TranslateMessage(const MSG* message) {
  // Only a key going down makes characters, so key-up and other messages can be passed here
  // without harm.
  if (message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) {
    return FALSE;
  }
  std::vector<MSG> characters;
  // The copy keeps the key's window, time, position and lParam, so each character message carries
  // them too.
  MSG character = *message;
  character.message = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  character.characters = 0;
  // The characters are packed lowest byte first: 0x4241 gives 0x41 and then 0x42. The loop stops
  // once the bytes left are all zero.
  for (DWORD bytes = message->characters; bytes != 0; bytes >>= 8) {
    character.wParam = static_cast<WPARAM>(bytes & 0xFF);
    characters.push_back(character);
  }
  if (characters.empty()) {
    // Used only when the key message brought no characters. Going through uint8_t keeps the value
    // from being sign-extended in wParam.
    character.wParam = static_cast<uint8_t>(ControlCharacter(message->wParam));
    if (character.wParam != 0) {
      characters.push_back(character);
    }
  }
  if (characters.empty()) {
    return FALSE;
  }
  WindowSystem& system = WindowSystem::Current();
  // Handed over as one batch, so that the characters of one key stay together and in order.
  system.queue.PostAhead(characters, system.tree->Serial(message->hwnd));
  return TRUE;
}

LRESULT DispatchMessage(const MSG* message) {
  if (message == nullptr) {
    return 0;
  }
  // A timer's procedure travels in lParam and is called directly. The window's own procedure never
  // sees such a message, and a timer without a window works the same way.
  if (message->message == WM_TIMER && message->lParam != 0) {
    auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
    procedure(message->hwnd, WM_TIMER, message->wParam, message->time);
    return 0;
  }
  // SendMessage looks the window up again, so a message whose window has gone since it was queued
  // is dropped with 0.
  return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return desk16::DefaultWindowProcedure::Handle(window, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

DWORD GetMessagePos() {
  const MSG& last = WindowSystem::Current().LastMessage();
  // x goes in the low word and y in the high one: (10, 2) gives 0x0002000A. A negative coordinate
  // keeps its low 16 bits, so the reader must take each word as signed.
  return MAKELONG(static_cast<WORD>(last.pt.x), static_cast<WORD>(last.pt.y));
}

LONG GetMessageTime() {
  return static_cast<LONG>(WindowSystem::Current().LastMessage().time);
}

UINT SetTimer(HWND window, UINT timerId, UINT elapse, TIMERPROC procedure) {
  WindowSystem& system = WindowSystem::Current();
  // 0 means that no timer was set, here as when the ids for window-less timers run out.
  if (window && system.tree->Find(window) == nullptr) {
    return 0;
  }
  uint64_t serial = window ? system.tree->Serial(window) : 0;
  return system.timers.Set(window, serial, timerId, elapse, procedure, system.Now());
}

BOOL KillTimer(HWND window, UINT timerId) {
  // A window-less timer is found by a null window and the id SetTimer answered, not the id given
  // to it.
  return WindowSystem::Current().timers.Kill(window, timerId) ? TRUE : FALSE;
}

DWORD GetTickCount() {
  return WindowSystem::Current().Now();
}

void MessageBeep(UINT) {
  WindowSystem& system = WindowSystem::Current();
  // Without a display the beep is silently left out.
  if (system.display != nullptr) {
    system.display->Beep();
  }
}
