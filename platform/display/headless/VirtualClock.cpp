#include "platform/display/headless/VirtualClock.h"

namespace desk16 {

void VirtualClock::AdvanceTo(uint32_t moment) {
  if (moment > now_) {
    now_ = moment;
  }
}

}  // namespace desk16
