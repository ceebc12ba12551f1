/*
 * Forwards to the running platform's screen, looked up on each call.
 */
#include "platform/gdi/Screen.h"

namespace desk16 {

Surface& Screen() {
  return GdiPlatform::Current().Screen();
}

std::vector<RECT> TakeScreenDamage() {
  return Screen().TakeDamage();
}

}  // namespace desk16
