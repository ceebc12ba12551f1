// Test-only: widens every window frame by a few pixels, so that end-to-end tests can show they
// find what they click by name and not by where it used to be. desk16 arms it at start from the
// environment variable DESK16_WIDEN_FRAME=PIXELS (1 to 8). The switch belongs to the running
// window system, so a test that arms it arms no other.
#pragma once

namespace desk16 {

class FrameWidening {
 public:
  static constexpr int kMostPixels = 8;

  // How many pixels each frame gains; 0 when the switch is off.
  static int Pixels();
  static void Set(int pixels);
  // Arms the switch from DESK16_WIDEN_FRAME when the environment sets it; a value that is no
  // number from 1 to kMostPixels is reported and leaves the frames as they are.
  static void ArmFromEnvironment();

 private:
  static FrameWidening& Current();

  int pixels_ = 0;
};

}  // namespace desk16
