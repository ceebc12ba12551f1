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
  INT background;  // a system colour index, or kNoBackground
  INT windowExtraBytes;
};

// Controls paint all of themselves, so they have no background to erase first.
constexpr INT kNoBackground = -1;

constexpr SystemClass kSystemClasses[] = {
    {DropDownWindow::kClassName, DropDownWindow::Procedure, CS_SAVEBITS, COLOR_MENU, 0},
};

}  // namespace

void SystemClasses::Register(WindowClassRegistry& registry) {
  for (const SystemClass& entry : kSystemClasses) {
    WNDCLASS description;
    description.style = entry.style;
    description.lpfnWndProc = entry.procedure;
    description.cbWndExtra = entry.windowExtraBytes;
    if (entry.background != kNoBackground) {
      description.hbrBackground = ColorIndexBrush(entry.background);
    }
    description.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    description.lpszClassName = entry.name;
    registry.Register(description);
  }
}

}  // namespace desk16
