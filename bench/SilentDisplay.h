// A display that never has input of its own: a benchmark feeds the input sink directly.
#pragma once

#include "platform/user/windows/DisplayBackend.h"

namespace desk16 {

class SilentDisplay : public DisplayBackend {
 public:
  uint32_t Milliseconds() override { return clock_; }
  void WaitForInput(InputSink&, std::optional<uint32_t>) override { ++clock_; }
  void Present(const ScreenPixels&, std::span<const RECT>) override {}
  void SetTitle(const std::string&) override {}
  void SetCursor(CursorShape) override {}
  void Beep() override {}

 private:
  uint32_t clock_ = 0;
};

}  // namespace desk16
