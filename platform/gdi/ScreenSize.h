// The size of the screen a platform starts with: the one place the default is written.
#pragma once

namespace desk16 {

// VGA, the display the desktop's metrics were drawn for.
inline constexpr int kDefaultScreenWidth = 640;
inline constexpr int kDefaultScreenHeight = 480;

struct ScreenSize {
  int width = kDefaultScreenWidth;
  int height = kDefaultScreenHeight;
};

}  // namespace desk16
