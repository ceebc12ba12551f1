// Headless time: it stands still until the script lets it pass, so every run of a script sees
// the same clock and draws the same pictures.
#pragma once

#include <cstdint>

namespace desk16 {

class VirtualClock {
 public:
  uint32_t Now() const { return now_; }
  // Time only goes forward; a moment already past leaves the clock as it is.
  void AdvanceTo(uint32_t moment);

 private:
  uint32_t now_ = 0;
};

}  // namespace desk16
