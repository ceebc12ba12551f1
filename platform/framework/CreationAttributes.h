// What a window object's window is made with, filled in by the object's constructor (and by the
// constructors of derived classes) before the window is created. The defaults make an ordinary
// overlapped window placed and sized by the window system.
#pragma once

#include <string>

#include "platform/api/user.h"

namespace desk16 {

struct CreationAttributes {
  std::string title;
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  INT x = CW_USEDEFAULT;
  INT y = CW_USEDEFAULT;
  INT width = CW_USEDEFAULT;
  INT height = CW_USEDEFAULT;
  // The menu bar of an overlapped or pop-up window; the window takes it over once it is made.
  HMENU menu;
  // The id of a child window (WS_CHILD), passed in the menu argument as the platform does.
  UINT childId = 0;
  // The creation parameter handed on in CREATESTRUCT::lpCreateParams.
  void* param = nullptr;
};

}  // namespace desk16
