/*
 * Registers the five control classes in the registry it is given, by calling each control's own
 * Register, so a new control needs its call added here.
 */
#include "platform/user/controls/ControlClasses.h"

#include "platform/user/controls/ButtonControl.h"
#include "platform/user/controls/EditControl.h"
#include "platform/user/controls/ListBoxControl.h"
#include "platform/user/controls/ScrollBarControl.h"
#include "platform/user/controls/StaticControl.h"

namespace desk16 {

void ControlClasses::Register(WindowClassRegistry& registry) {
  ButtonControl::Register(registry);
  StaticControl::Register(registry);
  EditControl::Register(registry);
  ListBoxControl::Register(registry);
  ScrollBarControl::Register(registry);
}

}  // namespace desk16
