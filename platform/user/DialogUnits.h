// Dialog units: a quarter of the system font's average character width across, an eighth of
// its height down, the average being that of "A".."Z" and "a".."z" rounded.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

class DialogUnits {
 public:
  // The base units in pixels: x the average width, y the font height.
  static POINT Base();
  static RECT ToPixels(const RECT& units);
  // The fewest units that cover so many pixels.
  static int WidthInUnits(int pixels);
  static int HeightInUnits(int pixels);
};

}  // namespace desk16
