#include "ScriptFakes.h"

#include <cstdio>

namespace desk16::testing {
namespace {

std::string PointText(POINT point) {
  return std::to_string(point.x) + "," + std::to_string(point.y);
}

const char* ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return "left";
    case MouseButton::Right:
      return "right";
    case MouseButton::Middle:
      return "middle";
  }
  return "?";
}

// Pads to two digits, so 0x0e keeps its zero; larger values simply grow longer.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02x", value);
  return text;
}

std::string EscapedBytes(const std::string& bytes) {
  std::string text;
  for (unsigned char byte : bytes) {
    // A blank (0x20) is written as hex too, so it cannot be mistaken for the blanks between the
    // parts of a log line.
    text += byte >= 0x21 && byte < 0x7F ? std::string(1, static_cast<char>(byte)) : Hex(byte);
  }
  return text;
}

}  // namespace

void RecordingSink::MouseMoved(POINT screen) {
  log.push_back("move " + PointText(screen));
}

void RecordingSink::MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) {
  log.push_back(std::string(ButtonName(button)) + (action == KeyAction::Press ? " down " : " up ") +
                PointText(screen));
}

void RecordingSink::KeyChanged(const KeyEvent& key) {
  std::string line = std::string("key ") + (key.action == KeyAction::Press ? "down " : "up ") +
                     Hex(key.virtualKey) + " scan " + Hex(key.scanCode);
  if (key.extended) {
    line += " extended";
  }
  if (!key.text.empty()) {
    line += " text=" + EscapedBytes(key.text);
  }
  log.push_back(line);
}

void RecordingSink::CharactersTyped(const std::string& utf8) {
  log.push_back("chars " + EscapedBytes(utf8));
}

void RecordingSink::EndSession(SessionEndKind kind) {
  log.push_back(kind == SessionEndKind::Cancellable ? "end cancellable" : "end forced");
}

void FakeScriptHost::WriteScreenshot(const std::string& file) {
  // Throws before the file is noted, so shots holds only those that succeeded.
  if (file == unwritableShot) {
    throw std::runtime_error("cannot write " + file + ": Permission denied");
  }
  shots.push_back(file);
}

POINT FakeScriptHost::Locate(const TargetName& target, MouseGesture) {
  // Looks at the item's text alone: container, id and gesture play no part in the answer.
  auto found = located.find(target.item.text);
  if (found == located.end()) {
    throw std::runtime_error("nothing is named \"" + target.item.text + "\"");
  }
  return found->second;
}

std::optional<POINT> FakeScriptHost::LocateMenuStep(const std::vector<std::string>& path,
                                                    size_t step) {
  // The step must be an index into path. Step 2 is logged as path[2] and answers (20, 5).
  menuSteps.push_back(path[step]);
  return POINT{static_cast<int16_t>(10 * step), 5};
}

void FakeScriptHost::Check(const ExpectCommand&) {
  // Counted before the refusal, so failed checks are in the number too.
  ++checks;
  if (failChecks) {
    throw std::runtime_error("not so");
  }
}

}  // namespace desk16::testing
