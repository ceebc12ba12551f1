// A frame of dots inverted on a device context, every other pixel: the focus rectangle round a
// control's text (one pixel thick) and the outline that shows where a window being moved or
// sized will go (as thick as a sizing border). Drawing it again takes it away.
#pragma once

#include "platform/api/gdi.h"

namespace desk16 {

class InvertedFrame {
 public:
  // thickness pixels inside rect, each band drawn once even where rect is too small for four.
  static void Draw(HDC dc, const RECT& rect, int thickness);
};

}  // namespace desk16
