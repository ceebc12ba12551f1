// The dotted rectangle round a focused control's text. It inverts every other pixel, so drawing
// it twice takes it away again.
#pragma once

#include "platform/api/gdi.h"

namespace desk16 {

class FocusRectangle {
 public:
  static void Draw(HDC dc, const RECT& rect);
};

}  // namespace desk16
