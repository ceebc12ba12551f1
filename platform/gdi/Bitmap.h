// A memory bitmap: a surface of its own that a memory device context can draw on.
#pragma once

#include "platform/api/types.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Surface.h"

namespace desk16 {

class Bitmap : public GdiObject {
 public:
  Bitmap(int width, int height, PixelFormat format)
      : GdiObject(ObjectKind::Bitmap), surface_(width, height, format) {}

  Surface& Pixels() { return surface_; }
  const Surface& Pixels() const { return surface_; }

  // The memory context it is selected into, in the current or a saved state; a bitmap is in at
  // most one at a time.
  HDC SelectedInto() const { return selectedInto_; }
  void SetSelectedInto(HDC hdc) { selectedInto_ = hdc; }

 private:
  Surface surface_;
  HDC selectedInto_;
};

}  // namespace desk16
