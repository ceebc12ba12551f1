/*
 * Registers the window classes listed in kSystemClasses, giving each the arrow cursor and a
 * background brush made from its colour index.
 */
#include "platform/user/SystemClasses.h"

#include "platform/api/gdi.h"
#include "platform/user/DropDownWindow.h"
#include "platform/user/WindowClassRegistry.h"

namespace desk16 {
namespace {

struct SystemClass {
  const char* name;
  WNDPROC procedure;
  UINT style;
  INT background;  // a system colour index
};

// CS_SAVEBITS asks for the screen beneath the window to be kept, which suits a drop-down that is
// up only briefly.
constexpr SystemClass kSystemClasses[] = {
    {DropDownWindow::kClassName, DropDownWindow::Procedure, CS_SAVEBITS, COLOR_MENU},
};

}  // namespace

void SystemClasses::Register(WindowClassRegistry& registry) {
  for (const SystemClass& entry : kSystemClasses) {
    WNDCLASS description;
    description.style = entry.style;
    description.lpfnWndProc = entry.procedure;
    description.hbrBackground = ColorIndexBrush(entry.background);
    description.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    description.lpszClassName = entry.name;
    registry.Register(description);
  }
}

}  // namespace desk16
