// The script's view of the running window system: the dumps come from the window manager and
// the menus, shots from the screen surface through the graphics layer's PNG writer, named
// targets and expectations from a catalog of the windows taken as each command runs.
#pragma once

#include "platform/display/ScriptHost.h"

namespace desk16 {

class PlatformScriptHost : public ScriptHost {
 public:
  RECT ScreenBounds() override;
  std::string DumpMenu() override;
  std::string DumpWindows() override;
  POINT Locate(const TargetName& target, MouseGesture gesture) override;
  std::optional<POINT> LocateMenuStep(const std::vector<std::string>& path, size_t step) override;
  void Check(const ExpectCommand& expectation) override;
  void WriteScreenshot(const std::string& file) override;
  void Print(std::string_view text) override;
  void Complain(std::string_view message) override;
};

}  // namespace desk16
