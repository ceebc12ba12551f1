/*
 * Sets up a colour screen with damage tracking and reports the layer reached, going back to Kernel
 * on destruction.
 */
#include "platform/gdi/GdiPlatform.h"

namespace desk16 {

GdiPlatform::GdiPlatform(ScreenSize screen)
    : screen_(screen.width, screen.height, PixelFormat::Colour, DamageTracking::On) {
  Reached(PlatformLayer::Gdi);
}

GdiPlatform::~GdiPlatform() {
  Reached(PlatformLayer::Kernel);
}

}  // namespace desk16
