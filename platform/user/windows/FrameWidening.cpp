/*
 * Keeps the widening in the current WindowSystem, where Pixels reads it and Set replaces it;
 * ArmFromEnvironment calls Set only with a value that passed its checks.
 */
#include "platform/user/windows/FrameWidening.h"

#include <cstdlib>
#include <string>

#include "platform/kernel/Diagnostic.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

FrameWidening& FrameWidening::Current() {
  return WindowSystem::Current().frameWidening_;
}

int FrameWidening::Pixels() {
  return Current().pixels_;
}

void FrameWidening::Set(int pixels) {
  Current().pixels_ = pixels;
}

void FrameWidening::ArmFromEnvironment() {
  const char* value = std::getenv("DESK16_WIDEN_FRAME");
  if (value == nullptr || *value == '\0') {
    return;
  }
  char* end = nullptr;
  long pixels = std::strtol(value, &end, 10);
  // strtol stops at the first character it cannot use, so "3px" fails on *end. An overflowing
  // number comes back as the limit of long and fails the range, before the cast to int.
  if (*end != '\0' || pixels < 1 || pixels > kMostPixels) {
    Diagnostic::Report("DESK16_WIDEN_FRAME=" + std::string(value) +
                       " is not a number of pixels from 1 to " + std::to_string(kMostPixels) +
                       "; the frames stay as they are");
    return;
  }
  Set(static_cast<int>(pixels));
}

}  // namespace desk16
