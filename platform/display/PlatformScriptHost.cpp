#include "platform/display/PlatformScriptHost.h"

#include <stdexcept>

#include "platform/api/menu.h"
#include "platform/api/user.h"
#include "platform/display/PlatformOutput.h"
#include "platform/gdi/PngWriter.h"
#include "platform/gdi/Screen.h"
#include "platform/user/menus/MenuDump.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/WindowDump.h"

namespace desk16 {

RECT PlatformScriptHost::ScreenBounds() {
  return Screen().Bounds();
}

std::string PlatformScriptHost::DumpMenu() {
  HWND active = GetActiveWindow();
  return desk16::DumpMenu(active ? GetMenu(active) : HMENU()) + MenuTracker::Describe(active);
}

std::string PlatformScriptHost::DumpWindows() {
  return desk16::DumpWindows();
}

void PlatformScriptHost::WriteScreenshot(const std::string& file) {
  std::string error;
  if (!PngWriter::WriteFile(Screen(), file, error)) {
    throw std::runtime_error(error);
  }
}

void PlatformScriptHost::Print(std::string_view text) {
  PlatformOutput::Print(text);
}

void PlatformScriptHost::Complain(std::string_view message) {
  PlatformOutput::Complain(message);
}

}  // namespace desk16
