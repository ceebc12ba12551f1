// What the script's commands other than input need from the platform: the dumps, the screen,
// and somewhere to print. The script runner sees the window system only through this and
// InputSink, so it is tested without one.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/types.h"

namespace desk16 {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual RECT ScreenBounds() = 0;
  // The menu bar of the active top-level window in DumpMenu's form, "no menu" when it has none,
  // then, while one of its drop-downs is open, where tracking is ("open ...", "selected ...").
  virtual std::string DumpMenu() = 0;
  virtual std::string DumpWindows() = 0;
  // Throws std::runtime_error saying why the file could not be written.
  virtual void WriteScreenshot(const std::string& file) = 0;
  // Standard output, for echo and the dumps.
  virtual void Print(std::string_view text) = 0;
  // Standard error, for a command that failed.
  virtual void Complain(std::string_view message) = 0;
};

}  // namespace desk16
