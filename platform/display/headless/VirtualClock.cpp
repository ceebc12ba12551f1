/*
 * Moves virtual time forward, ignoring moments the clock has already reached.
 */
#include "platform/display/headless/VirtualClock.h"

#include "platform/display/ClockMoments.h"

namespace desk16 {

void VirtualClock::AdvanceTo(uint32_t moment) {
  if (!HasCome(moment, now_)) {
    now_ = moment;
  }
}

}  // namespace desk16
