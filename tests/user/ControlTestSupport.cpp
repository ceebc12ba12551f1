/*
 * Feeds keys, characters and mouse actions into the current window system's input router and reads
 * back what the controls made of them. SetUp has to run first, because MakeControl parents its
 * controls to the window made there and Notifications looks up what that window heard. The input
 * methods pump the message queue before they return, so a test can check the outcome on its next
 * line. The readers use window calls and messages for text, the message log for notifications and
 * the screen for pixels.
 */
#include "ControlTestSupport.h"

#include <sstream>
#include <vector>

#include "platform/gdi/Screen.h"

namespace desk16 {
namespace {

// A name outside the table must be a single character, whose upper-case code is its virtual key:
// "a" gives 0x41. EXPECT_EQ does not stop the test, so a longer unknown name still returns its
// first character's key.
UINT VirtualKeyNamed(const std::string& name) {
  static const std::pair<const char*, UINT> named[] = {
      {"shift", VK_SHIFT},   {"ctrl", VK_CONTROL},  {"left", VK_LEFT},      {"right", VK_RIGHT},
      {"up", VK_UP},         {"down", VK_DOWN},     {"home", VK_HOME},      {"end", VK_END},
      {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}, {"backspace", VK_BACK}, {"delete", VK_DELETE},
      {"insert", VK_INSERT}, {"enter", VK_RETURN},  {"space", VK_SPACE}};
  for (const auto& [each, key] : named) {
    if (name == each) {
      return key;
    }
  }
  EXPECT_EQ(name.size(), 1u) << "no key named " << name;
  return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
}

}  // namespace

void ControlTest::SetUp() {
  WindowTest::SetUp();
  UseDisplay();
  parent = MakeTopLevel("Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300});
  Pump();
}

HWND ControlTest::MakeControl(const char* className, DWORD style, RECT rect, UINT id,
                              const char* text) {
  HWND control = CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, parent,
                              ChildIdMenu(id), HINSTANCE(), nullptr);
  Pump();
  return control;
}

void ControlTest::Press(const std::string& chord) {
  std::vector<UINT> keys;
  std::stringstream parts(chord);
  // "shift+left" splits into "shift" and "left"; an empty chord gives no keys and so no input.
  for (std::string part; std::getline(parts, part, '+');) {
    keys.push_back(VirtualKeyNamed(part));
  }
  InputRouter& input = WindowSystem::Current().input;
  // Each key is handled before the next changes, as a display delivers them: a control reads
  // Shift and Ctrl while it handles the key they modify.
  for (UINT key : keys) {
    input.KeyChanged(KeyEvent{key, 0, false, KeyAction::Press, false, ""});
    Pump();
  }
  // Releasing in reverse keeps the modifiers down longest: in "shift+left" Left comes up while
  // Shift is still held.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    input.KeyChanged(KeyEvent{*key, 0, false, KeyAction::Release, false, ""});
    Pump();
  }
}

void ControlTest::Type(const std::string& utf8) {
  WindowSystem::Current().input.CharactersTyped(utf8);
  Pump();
}

void ControlTest::Click(POINT client, HWND window) {
  ClientToScreen(window, &client);
  InputRouter& input = WindowSystem::Current().input;
  // The clock moves on so that this press does not pair with an earlier click as a double click.
  display.Advance(1000);
  input.MouseMoved(client);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, client);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, client);
  Pump();
}

void ControlTest::DoubleClick(POINT client, HWND window) {
  Click(client, window);
  POINT screen = client;
  // Click converted its own copy of the point, so it is converted again here. The clock stays put,
  // which lets this press count as the second of the pair.
  ClientToScreen(window, &screen);
  InputRouter& input = WindowSystem::Current().input;
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, screen);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, screen);
  Pump();
}

void ControlTest::Drag(POINT from, POINT to, HWND window) {
  ClientToScreen(window, &from);
  ClientToScreen(window, &to);
  InputRouter& input = WindowSystem::Current().input;
  display.Advance(1000);
  input.MouseMoved(from);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, from);
  // The window handles the press before the pointer moves, so it can start tracking the drag.
  Pump();
  input.MouseMoved(to);
  Pump();
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, to);
  Pump();
}

std::string ControlTest::TextOf(HWND window) {
  // One byte more than the length leaves room for the terminator; the resize then cuts to the
  // count copied, so "demo.pas" takes 9 bytes and ends as 8.
  std::string text(static_cast<size_t>(GetWindowTextLength(window)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowText(window, text.data(), static_cast<INT>(text.size()))));
  return text;
}

std::vector<std::string> ControlTest::ListTexts(HWND list) {
  std::vector<std::string> texts;
  auto count = static_cast<INT>(SendMessage(list, LB_GETCOUNT, 0, 0));
  for (INT index = 0; index < count; ++index) {
    std::string text(static_cast<size_t>(SendMessage(list, LB_GETTEXTLEN, index, 0)) + 1, '\0');
    SendMessage(list, LB_GETTEXT, index, PointerParameter(text.data()));
    // LB_GETTEXT writes a terminator as well, which must not stay in the string.
    text.pop_back();
    texts.push_back(text);
  }
  return texts;
}

std::vector<UINT> ControlTest::Notifications(UINT id) {
  std::vector<UINT> codes;
  for (const RecordedMessage& message : log.Matching(parent, WM_COMMAND)) {
    // The id is all of wParam here; the notification code travels in lParam.
    if (message.wParam == id) {
      codes.push_back(NotifyCodeFromParameter(message.lParam));
    }
  }
  return codes;
}

uint32_t ControlTest::PixelAt(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return Screen().Pixel(client.x, client.y);
}

}  // namespace desk16
