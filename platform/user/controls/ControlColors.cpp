/*
 * Compares the colours' values, not their indexes, so two different indexes that share one colour
 * still count as a clash.
 */
#include "platform/user/controls/ControlColors.h"

namespace desk16 {

COLORREF ControlColors::Text(bool enabled, INT textIndex, INT backgroundIndex) {
  if (enabled) {
    return GetSysColor(textIndex);
  }
  COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
  return gray != GetSysColor(backgroundIndex) ? gray : GetSysColor(COLOR_BTNSHADOW);
}

}  // namespace desk16
