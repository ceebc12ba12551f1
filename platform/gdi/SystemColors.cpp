#include "platform/gdi/SystemColors.h"

#include "platform/api/gdi.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/ObjectTable.h"

namespace desk16 {
namespace {

// "Windows Default" for a 16-colour display, by index. The desktop takes the display driver's
// recommended value; button highlight, which that table leaves out, is white as in the
// 256-colour scheme.
constexpr std::array<COLORREF, SystemColors::kCount> kDefaultScheme = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(128, 128, 0),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(192, 192, 192),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

}  // namespace

SystemColors& SystemColors::Current() {
  return GdiPlatform::Current().Colors();
}

SystemColors::SystemColors() : colors_(kDefaultScheme) {}

COLORREF SystemColors::Get(int index) const {
  return IsValidIndex(index) ? colors_[index] : 0;
}

void SystemColors::Set(int index, COLORREF color) {
  if (IsValidIndex(index)) {
    colors_[index] = color & 0x00FFFFFF;
  }
}

}  // namespace desk16
