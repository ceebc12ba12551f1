/*
 * Maps real milliseconds to the window system's by a fixed offset_ or, during a span, by linear
 * interpolation. Now first ends a span that is over, so the real moments passed in must not go
 * back. Unsigned arithmetic keeps differences right when a clock wraps around.
 */
#include "platform/display/sdl/PacedClock.h"

#include "platform/display/ClockMoments.h"

namespace desk16 {

PacedClock::PacedClock(uint32_t pace, uint32_t commandMilliseconds)
    : pace_(pace), commandMilliseconds_(commandMilliseconds) {}

void PacedClock::EndSpanIfOver(uint32_t real) {
  if (span_ && real - span_->realStart >= span_->realLength) {
    // A span from 1000 to 1100 spread over real 1000 to 1020 leaves an offset of 80, so the clock
    // goes on from 1100 without a jump.
    offset_ = span_->platformStart + span_->platformLength - (span_->realStart + span_->realLength);
    span_.reset();
  }
}

uint32_t PacedClock::Now(uint32_t real) {
  EndSpanIfOver(real);
  if (!span_) {
    return real + offset_;
  }
  uint64_t elapsed = real - span_->realStart;
  return span_->platformStart +
         static_cast<uint32_t>(elapsed * span_->platformLength / span_->realLength);
}

void PacedClock::Pace(uint32_t until, uint32_t real) {
  uint32_t now = Now(real);
  if (HasCome(until, now) || (span_ && span_->platformStart + span_->platformLength == until)) {
    return;
  }
  uint32_t left = until - now;
  auto realLength = static_cast<uint32_t>(uint64_t{left} * pace_ / commandMilliseconds_);
  span_.reset();
  // With no real time to spread the wait over, the clock jumps to until at once; a span of length
  // zero would make Now divide by zero.
  if (realLength == 0) {
    offset_ = until - real;
    return;
  }
  span_ = Span{real, now, realLength, left};
}

uint32_t PacedClock::RealDelay(uint32_t moment, uint32_t real) {
  uint32_t now = Now(real);
  if (HasCome(moment, now)) {
    return 0;
  }
  if (!span_) {
    return moment - now;
  }
  uint32_t spanEnd = span_->platformStart + span_->platformLength;
  uint32_t elapsed = real - span_->realStart;
  if (!HasCome(spanEnd, moment)) {
    // Rounded up, so that after the delay the clock has reached moment.
    uint64_t into = moment - span_->platformStart;
    // For 30 of 100 milliseconds spread over 20 real ones this gives 6.
    uint64_t realInto =
        (into * span_->realLength + span_->platformLength - 1) / span_->platformLength;
    return static_cast<uint32_t>(realInto) - elapsed;
  }
  return span_->realLength - elapsed + (moment - spanEnd);
}

}  // namespace desk16
