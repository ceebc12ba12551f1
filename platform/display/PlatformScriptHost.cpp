#include "platform/display/PlatformScriptHost.h"

#include <stdexcept>

#include "platform/api/menu.h"
#include "platform/api/user.h"
#include "platform/display/PlatformOutput.h"
#include "platform/display/ScriptWords.h"
#include "platform/display/named/ExpectationChecker.h"
#include "platform/display/named/MenuFinder.h"
#include "platform/display/named/TargetFinder.h"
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
  // The qualifier is needed: inside the class, plain DumpMenu means this member and hides the free
  // function.
  return desk16::DumpMenu(active ? GetMenu(active) : HMENU()) + MenuTracker::Describe(active);
}

std::string PlatformScriptHost::DumpWindows() {
  return desk16::DumpWindows();
}

POINT PlatformScriptHost::Locate(const TargetName& target, MouseGesture gesture) {
  WindowCatalog catalog = WindowCatalog::Take();
  // Moving the pointer or letting a button go needs no window that takes input.
  bool needsEnabled = gesture != MouseGesture::Move && gesture != MouseGesture::Release;
  if (!target.menuPath.empty()) {
    return MenuFinder(catalog).PointOf(target.menuPath, needsEnabled);
  }
  TargetFinder finder(catalog);
  try {
    return finder.PointOn(finder.Find(target), needsEnabled);
  } catch (const TargetError& error) {
    std::optional<std::vector<std::string>> path;
    if (!target.container && !target.item.id) {
      path = MenuFinder(catalog).OpenPathTo(target.item.text);
    }
    if (!path) {
      throw;
    }
    throw TargetError(std::string(error.what()) + "; an open menu has it: write menu " +
                      ScriptWords::Join(*path) + " to act on a menu item");
  }
}

std::optional<POINT> PlatformScriptHost::LocateMenuStep(const std::vector<std::string>& path,
                                                        size_t step) {
  WindowCatalog catalog = WindowCatalog::Take();
  return MenuFinder(catalog).Step(path, step);
}

void PlatformScriptHost::Check(const ExpectCommand& expectation) {
  WindowCatalog catalog = WindowCatalog::Take();
  ExpectationChecker(catalog).Check(expectation);
}

void PlatformScriptHost::WriteScreenshot(const std::string& file) {
  std::string error;
  // WriteFile reports failure through its result and the error text; ScriptRunner expects an
  // exception.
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
