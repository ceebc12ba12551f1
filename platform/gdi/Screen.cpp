#include "platform/gdi/Screen.h"

namespace desk16 {

Surface& Screen() {
  static Surface screen(kDefaultScreenWidth, kDefaultScreenHeight, PixelFormat::Colour,
                        DamageTracking::On);
  return screen;
}

void ResizeScreen(int width, int height) {
  Screen().Reset(width, height, PixelFormat::Colour);
}

std::vector<RECT> TakeScreenDamage() {
  return Screen().TakeDamage();
}

}  // namespace desk16
