// The system colours controls draw their text in.
#pragma once

#include "platform/api/gdi.h"

namespace desk16 {

class ControlColors {
 public:
  // COLOR_GRAYTEXT for a disabled control, unless it is the very colour of the background it
  // goes on (the button face, by default), where the button shadow's grey stays readable.
  static COLORREF Text(bool enabled, INT textIndex, INT backgroundIndex);
};

}  // namespace desk16
