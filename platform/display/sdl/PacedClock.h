// The window system's clock in a window: real time, except while a script's input command waits.
// Such a wait advances the window system's clock by a whole input command's time, yet may take a
// different real time (--pace): through it the clock runs faster or slower in proportion, so it
// never goes back, timers due inside the wait still come in their order, and the clock reaches
// the command's moment just as the real wait ends.
#pragma once

#include <cstdint>
#include <optional>

namespace desk16 {

class PacedClock {
 public:
  // pace: the real milliseconds a wait of commandMilliseconds takes.
  PacedClock(uint32_t pace, uint32_t commandMilliseconds);

  // The window system's moment at the real moment real (SDL_GetTicks).
  uint32_t Now(uint32_t real);
  // Starts a paced wait: from real on, the clock reaches until after the paced share of the
  // time left. Asking again for the wait under way changes nothing.
  void Pace(uint32_t until, uint32_t real);
  // How many real milliseconds from real until the clock reaches moment (0 when it has).
  uint32_t RealDelay(uint32_t moment, uint32_t real);

 private:
  // A paced wait: platformLength of the window system's time spread over realLength real time.
  struct Span {
    uint32_t realStart;
    uint32_t platformStart;
    uint32_t realLength;
    uint32_t platformLength;
  };

  void EndSpanIfOver(uint32_t real);

  uint32_t pace_;
  uint32_t commandMilliseconds_;
  // Outside a paced wait: the window system's clock less the real one.
  uint32_t offset_ = 0;
  std::optional<Span> span_;
};

}  // namespace desk16
