// MessageBeep on a host without a PC speaker: a short tone through SDL's audio, or, where the
// host has no sound, a flash of the window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace desk16 {

class SdlBeeper {
 public:
  SdlBeeper() = default;
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;
  ~SdlBeeper();

  // Lets the audio device go; before SDL_Quit, which the display calls.
  void Close();

  void Beep(SDL_Window* window);
  // When a tone is playing, the moment it is over; the display wakes then to call Silence.
  std::optional<uint32_t> ToneEndsAt() const { return toneEndsAt_; }
  // Closes the audio device once the tone is over: a paused one still runs its thread, which
  // wakes many times a second to feed the device silence, and an idle program must not.
  void Silence();

 private:
  // Audio starts for a beep only: most programs never beep, and it costs memory.
  bool OpenAudio();

  SDL_AudioDeviceID device_ = 0;
  bool audioUnavailable_ = false;
  std::optional<uint32_t> toneEndsAt_;
};

}  // namespace desk16
