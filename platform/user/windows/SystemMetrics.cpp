/*
 * Works out the sizes of the desktop's parts from fixed constants, the system font's height and
 * the screen. Value picks one by its SM_ index and adds or takes off a border line where the
 * platform counts differently. Font and screen are asked for at each call, so no size is stored
 * here.
 */
#include "platform/user/windows/SystemMetrics.h"

#include "platform/api/user.h"
#include "platform/user/windows/WindowPlatform.h"

namespace desk16 {

int SystemMetrics::MenuBar() {
  // A 16-pixel font gives 16 + 2 + 1 = 19.
  return WindowPlatform::Current().SystemFontHeight() + kMenuBarPadding + kBorder;
}
int SystemMetrics::MenuItem() {
  // The padding counts twice, unlike in the menu bar: a 16-pixel font gives 20.
  return WindowPlatform::Current().SystemFontHeight() + 2 * kMenuItemPadding;
}
// The check mark is as tall as the text it stands beside.
int SystemMetrics::MenuCheckMarkHeight() {
  return WindowPlatform::Current().SystemFontHeight();
}
int SystemMetrics::ScreenWidth() {
  return WindowPlatform::Current().Screen().Width();
}
int SystemMetrics::ScreenHeight() {
  return WindowPlatform::Current().Screen().Height();
}

int SystemMetrics::Value(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return ScreenWidth();
    case SM_CYSCREEN:
      return ScreenHeight();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
      return kScrollBar;
    // The caption metric counts one border line, the menu metric one line less than the bar.
    case SM_CYCAPTION:
      return kCaption + kBorder;
    case SM_CYMENU:
      // The 19 pixels of a 16-pixel font's bar are reported as 18.
      return MenuBar() - kBorder;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return kDialogFrame - kBorder;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return kThickFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return kIcon;
    case SM_CXFULLSCREEN:
      return ScreenWidth();
    case SM_CYFULLSCREEN:
      // On a screen 480 pixels high this is 480 - 19 = 461.
      return ScreenHeight() - kCaption;
    case SM_CXSIZE:
    case SM_CYSIZE:
      return kCaptionButton;
    case SM_CXMIN:
    case SM_CXMINTRACK:
      // Room for three caption buttons, both frames and 40 pixels more: 54 + 8 + 40 = 102.
      return 3 * kCaptionButton + 2 * kThickFrame + 40;
    case SM_CYMIN:
    case SM_CYMINTRACK:
      return kCaption + 2 * kThickFrame;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
      return kDoubleClickDistance;
    case SM_CXICONSPACING:
      return kIconSpacingX;
    case SM_CYICONSPACING:
      return kIconSpacingY;
    default:
      // An index not listed above answers 0, not an error.
      return 0;
  }
}

}  // namespace desk16
