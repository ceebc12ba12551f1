#include "platform/display/sdl/SdlBeeper.h"

#include <vector>

#include "platform/display/ClockMoments.h"
#include "platform/display/sdl/QuietStandardError.h"

namespace desk16 {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kToneHertz = 880;
constexpr int kToneMilliseconds = 120;
constexpr int16_t kAmplitude = 6000;
// Time for the device's own buffer to play out after the queue is empty.
constexpr uint32_t kDrainMilliseconds = 100;

std::vector<int16_t> SquareWave() {
  std::vector<int16_t> samples(kSampleRate * kToneMilliseconds / 1000);
  // Whole-number division gives 22050 / 880 = 25, then 12 samples per half wave, so the pitch is
  // near 919 Hz.
  int halfPeriod = kSampleRate / kToneHertz / 2;
  for (size_t index = 0; index < samples.size(); ++index) {
    samples[index] = (index / halfPeriod) % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  return samples;
}

}  // namespace

SdlBeeper::~SdlBeeper() {
  Close();
}

void SdlBeeper::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
  }
  toneEndsAt_.reset();
}

// Where there is no sound device, the audio libraries SDL tries say so at length; a beep without
// one is only a flash of the window, and says nothing.
bool SdlBeeper::OpenAudio() {
  if (device_ != 0 || audioUnavailable_) {
    return device_ != 0;
  }
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioUnavailable_ = true;
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioUnavailable_ = true;
    return false;
  }
  return true;
}

void SdlBeeper::Beep(SDL_Window* window) {
  if (!OpenAudio()) {
    SDL_FlashWindow(window, SDL_FLASH_BRIEFLY);
    return;
  }
  static const std::vector<int16_t> tone = SquareWave();
  // A beep during a tone drops what is still queued and starts over.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
  // SDL opens a device paused; nothing sounds before this.
  SDL_PauseAudioDevice(device_, 0);
  toneEndsAt_ = SDL_GetTicks() + kToneMilliseconds + kDrainMilliseconds;
}

void SdlBeeper::Silence() {
  if (toneEndsAt_ && HasCome(*toneEndsAt_, SDL_GetTicks())) {
    Close();
  }
}

}  // namespace desk16
