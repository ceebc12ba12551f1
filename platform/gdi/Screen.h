// The one screen surface that every window draws on, as the display asks for it.
#pragma once

#include <vector>

#include "platform/api/types.h"
#include "platform/gdi/Surface.h"

namespace desk16 {

inline constexpr int kDefaultScreenWidth = 640;
inline constexpr int kDefaultScreenHeight = 480;

// Colour, 640x480 until ResizeScreen; device contexts on it keep working across a resize.
Surface& Screen();
// Every pixel becomes black and the whole screen counts as damaged.
void ResizeScreen(int width, int height);
// The rectangles drawn on since the last call, for the display back-end to show.
std::vector<RECT> TakeScreenDamage();

}  // namespace desk16
