// The desktop: the window behind all others, painted in the desktop colour.
#pragma once

#include "platform/api/user.h"

namespace desk16 {

class DesktopWindow {
 public:
  static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace desk16
