#include "platform/display/sdl/SdlBeeper.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace desk16 {
namespace {

// A paused SDL audio device still runs its thread, feeding silence to the device many times a
// second; an idle program must not, so the device goes once the tone is over.
TEST(SdlBeeperTest, TheAudioDeviceGoesOnceTheToneIsOverAndComesBackForTheNext) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlBeeper beeper;
  for (int beep = 0; beep < 2; ++beep) {
    beeper.Beep(nullptr);
    ASSERT_TRUE(beeper.ToneEndsAt().has_value()) << SDL_GetError();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    while (SDL_GetTicks() < *beeper.ToneEndsAt()) {
      SDL_Delay(10);
    }
    beeper.Silence();
    EXPECT_FALSE(beeper.ToneEndsAt().has_value());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "beep " << beep;
  }
}

// Where ALSA finds no sound card it prints a screenful about it; the beep says nothing. (On a host
// with a card the tone simply plays.)
TEST(SdlBeeperTest, ABeepWithoutASoundDeviceSaysNothing) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::testing::internal::CaptureStderr();
  {
    SdlBeeper beeper;
    beeper.Beep(nullptr);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace desk16
