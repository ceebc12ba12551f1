// What the script's commands other than input need from the platform: the dumps, the screen,
// the things named on it, and somewhere to print. The script runner sees the window system only
// through this and InputSink, so it is tested without one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/types.h"
#include "platform/display/Script.h"

namespace desk16 {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual RECT ScreenBounds() = 0;
  // The menu bar of the active top-level window in DumpMenu's form, "no menu" when it has none,
  // then, while one of its drop-downs is open, where tracking is ("open ...", "selected ...").
  virtual std::string DumpMenu() = 0;
  virtual std::string DumpWindows() = 0;
  // Where a gesture on target lands: inside its visible part, at its centre where that shows.
  // Throws std::runtime_error naming what was looked for and what is there instead.
  virtual POINT Locate(const TargetName& target, MouseGesture gesture) = 0;
  // The click of step `step` of choosing the menu item at path: on the title, then on each item
  // in the drop-down the step before opened; nothing when that drop-down is open already.
  // Throws as Locate does.
  virtual std::optional<POINT> LocateMenuStep(const std::vector<std::string>& path,
                                              size_t step) = 0;
  // Throws std::runtime_error saying what is there instead when the condition does not hold.
  virtual void Check(const ExpectCommand& expectation) = 0;
  // Throws std::runtime_error saying why the file could not be written.
  virtual void WriteScreenshot(const std::string& file) = 0;
  // Standard output, for echo and the dumps.
  virtual void Print(std::string_view text) = 0;
  // Standard error, for a command that failed.
  virtual void Complain(std::string_view message) = 0;
};

}  // namespace desk16
