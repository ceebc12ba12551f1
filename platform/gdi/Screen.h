// The one screen surface that every window draws on, as the display asks for it.
#pragma once

#include <vector>

#include "platform/api/types.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/Surface.h"

namespace desk16 {

// The running platform's colour screen, as large as it was started; device contexts on it keep
// working across a resize.
Surface& Screen();
// The rectangles drawn on since the last call, for the display back-end to show.
std::vector<RECT> TakeScreenDamage();

}  // namespace desk16
