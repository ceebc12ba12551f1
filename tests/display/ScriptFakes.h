// Stand-ins for the window system, for testing the script machinery on its own.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/ScriptHost.h"
#include "platform/user/windows/InputSink.h"

namespace desk16::testing {

// Writes each input as one line, e.g. "key down 0x41 scan 0x1e text=a", "end forced".
class RecordingSink : public InputSink {
 public:
  void MouseMoved(POINT screen) override;
  void MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) override;
  void KeyChanged(const KeyEvent& key) override;
  void CharactersTyped(const std::string& utf8) override;
  void EndSession(SessionEndKind kind) override;
  void HostWindowClosed() override { log.push_back("host closed"); }

  std::vector<std::string> log;
};

class FakeScriptHost : public ScriptHost {
 public:
  RECT ScreenBounds() override { return {0, 0, 640, 480}; }
  std::string DumpMenu() override { return menuText; }
  std::string DumpWindows() override { return windowsText; }
  // The point of a target named in located; any other name fails as a missing one does.
  POINT Locate(const TargetName& target, MouseGesture gesture) override;
  // Each step clicks at (10 * step, 5), and is logged as the label it reached.
  std::optional<POINT> LocateMenuStep(const std::vector<std::string>& path, size_t step) override;
  // Counts the checks; a failing host refuses them.
  void Check(const ExpectCommand& expectation) override;
  void WriteScreenshot(const std::string& file) override;
  void Print(std::string_view text) override { printed += text; }
  void Complain(std::string_view message) override { complaints.emplace_back(message); }

  std::string menuText = "no menu";
  std::string windowsText = "0x0001 class=Test rect=0,0,10,10 client=0,0,10,10 visible text=\"\"\n";
  std::vector<std::string> shots;
  std::string unwritableShot;  // a shot of this name fails
  std::string printed;
  std::vector<std::string> complaints;
  std::map<std::string, POINT> located;
  std::vector<std::string> menuSteps;
  int checks = 0;
  bool failChecks = false;
};

}  // namespace desk16::testing
