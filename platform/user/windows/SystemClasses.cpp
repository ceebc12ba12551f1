#include "platform/user/windows/SystemClasses.h"

#include "platform/api/gdi.h"
#include "platform/user/controls/ButtonControl.h"
#include "platform/user/controls/EditControl.h"
#include "platform/user/controls/ListBoxControl.h"
#include "platform/user/controls/ScrollBarControl.h"
#include "platform/user/controls/StaticControl.h"
#include "platform/user/dialogs/DialogWindow.h"
#include "platform/user/menus/DropDownWindow.h"
#include "platform/user/windows/WindowClassRegistry.h"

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
    {ButtonControl::kClassName, ButtonControl::Procedure, CS_DBLCLKS, kNoBackground,
     ButtonControl::kExtraBytes},
    {StaticControl::kClassName, StaticControl::Procedure, 0, kNoBackground, 0},
    {EditControl::kClassName, EditControl::Procedure, CS_DBLCLKS, kNoBackground, 0},
    {ListBoxControl::kClassName, ListBoxControl::Procedure, CS_DBLCLKS, kNoBackground, 0},
    {ScrollBarControl::kClassName, ScrollBarControl::Procedure, 0, kNoBackground, 0},
    {DialogWindow::kClassName, DialogWindow::Procedure, 0, COLOR_WINDOW, DLGWINDOWEXTRA},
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
