/*
 * Turns a short SystemClass entry into a full WNDCLASS and registers it, with the arrow as the
 * cursor of every class that comes this way.
 */
#include "platform/user/windows/SystemClasses.h"

#include "platform/api/gdi.h"
#include "platform/user/windows/WindowClassRegistry.h"

namespace desk16 {

void SystemClasses::Register(WindowClassRegistry& registry, const SystemClass& entry) {
  WNDCLASS description;
  description.style = entry.style;
  description.lpfnWndProc = entry.procedure;
  description.cbWndExtra = entry.windowExtraBytes;
  if (entry.background != SystemClass::kNoBackground) {
    // With kNoBackground the brush keeps the value WNDCLASS starts with.
    description.hbrBackground = ColorIndexBrush(entry.background);
  }
  description.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  description.lpszClassName = entry.name;
  registry.Register(description);
}

}  // namespace desk16
