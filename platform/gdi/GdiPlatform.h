// The graphics layer's part of the one platform object: the screen, the drawing objects, the
// device contexts and the system colours.
#pragma once

#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/ScreenSize.h"
#include "platform/gdi/Surface.h"
#include "platform/gdi/SystemColors.h"
#include "platform/kernel/KernelPlatform.h"

namespace desk16 {

class GdiPlatform : public KernelPlatform {
 public:
  explicit GdiPlatform(ScreenSize screen = ScreenSize());
  ~GdiPlatform() override;

  // The running platform's graphics; fails loudly when none runs or it was built without them.
  static GdiPlatform& Current() {
    return static_cast<GdiPlatform&>(CurrentAt(PlatformLayer::Gdi, "graphics layer"));
  }

  Surface& Screen() { return screen_; }
  ObjectTable& Objects() { return objects_; }
  DeviceContextTable& Contexts() { return contexts_; }
  SystemColors& Colors() { return colors_; }

 private:
  // Declared so that contexts go before the objects they select and the surfaces they draw on.
  Surface screen_;
  ObjectTable objects_;
  SystemColors colors_;
  DeviceContextTable contexts_;
};

}  // namespace desk16
