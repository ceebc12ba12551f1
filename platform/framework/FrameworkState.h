// What the framework keeps between calls, for the life of one platform: it goes with the
// platform, so a test's objects can never answer for the next test's windows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/user/Platform.h"

namespace desk16 {

class WindowObject;

struct FrameworkState {
  // The object bound to each window, indexed by the handle's value: every message looks here,
  // so a look-up is one index. An entry lives from the first message of the window's creation
  // to its WM_NCDESTROY, so a handle reused later never finds a stale object.
  std::vector<WindowObject*> boundObjects;
  // How many bindings were ever made: each binding's number, never given again, tells it apart
  // from a later one of a reused handle to an object made at the same address.
  uint64_t bindingsMade = 0;
  // The object whose window is being made, between CreateWindow's call and its first message.
  WindowObject* expectedObject = nullptr;

  static FrameworkState& Current() { return WindowPlatform::Current().Extension<FrameworkState>(); }
};

}  // namespace desk16
