// One message as a handler of a window object receives it. The handler sets result to what the
// window procedure answers; it starts at 0.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

struct MessageRecord {
  HWND window;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
};

}  // namespace desk16
