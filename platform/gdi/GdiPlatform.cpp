#include "platform/gdi/GdiPlatform.h"

namespace desk16 {

GdiPlatform::GdiPlatform(ScreenSize screen)
    : screen_(screen.width, screen.height, PixelFormat::Colour, DamageTracking::On) {
  Reached(PlatformLayer::Gdi);
}

GdiPlatform::~GdiPlatform() {
  Reached(PlatformLayer::Kernel);
}

GdiPlatform& GdiPlatform::Current() {
  return static_cast<GdiPlatform&>(CurrentAt(PlatformLayer::Gdi, "graphics layer"));
}

}  // namespace desk16
