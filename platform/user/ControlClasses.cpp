/*
 * Enters the edit, list box and scroll bar classes into the given registry, with one shared
 * description that differs only in name, procedure and style.
 */
#include "platform/user/ControlClasses.h"

#include "platform/api/gdi.h"
#include "platform/user/EditControl.h"
#include "platform/user/ListBoxControl.h"
#include "platform/user/ScrollBarControl.h"

namespace desk16 {
namespace {

void RegisterOne(WindowClassRegistry& registry, const char* name, WNDPROC procedure, UINT style) {
  WNDCLASS description;
  description.style = style | CS_GLOBALCLASS;
  description.lpfnWndProc = procedure;
  description.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  description.lpszClassName = name;
  registry.Register(description);
}

}  // namespace

void ControlClasses::Register(WindowClassRegistry& registry) {
  // Edit controls and list boxes ask for double-click messages; the scroll bar does not, so a
  // quick second press reaches it as another plain button-down.
  RegisterOne(registry, EditControl::kClassName, EditControl::Procedure, CS_DBLCLKS);
  RegisterOne(registry, ListBoxControl::kClassName, ListBoxControl::Procedure, CS_DBLCLKS);
  RegisterOne(registry, ScrollBarControl::kClassName, ScrollBarControl::Procedure, 0);
}

}  // namespace desk16
