// The sizes of the parts of the desktop's look, all in one place, for a VGA screen.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

class SystemMetrics {
 public:
  // One-pixel lines drawn in the window-frame colour.
  static constexpr int kBorder = 1;
  // A sizing frame: an outer line, a band of the border colour and an inner line.
  static constexpr int kThickFrame = 4;
  // A dialog frame: an outer line and a band of the caption colour.
  static constexpr int kDialogFrame = 4;
  // The title bar's own height; a window-frame line below it separates it from what follows.
  static constexpr int kCaptionBar = 18;
  static constexpr int kCaption = kCaptionBar + kBorder;
  // The system-menu box and the minimize and maximize buttons are square, as tall as the bar.
  static constexpr int kCaptionButton = kCaptionBar;
  // The menu bar is the system font's line plus a little air, with a line below it.
  static constexpr int kMenuBarPadding = 2;
  // Menus: the space on each side of a bar title's text; a drop-down's items are the system
  // font's line plus a little air, with a left margin one check mark wide (where the check mark
  // goes), a gap before the column after a tab and room on the right for a nested drop-down's
  // arrow. A separator is a line in the middle of its own short row.
  static constexpr int kMenuTitlePadding = 8;
  static constexpr int kMenuItemPadding = 2;
  static constexpr int kMenuSeparator = 8;
  static constexpr int kMenuCheckMark = 14;
  static constexpr int kMenuColumnGap = 16;
  static constexpr int kMenuArrow = 12;
  static constexpr int kIcon = 32;
  static constexpr int kIconSpacingX = 76;
  static constexpr int kIconSpacingY = 56;
  static constexpr int kScrollBar = 17;
  static constexpr int kDoubleClickMilliseconds = 500;
  static constexpr int kDoubleClickDistance = 4;
  // Where the first CW_USEDEFAULT window goes and how far each later one steps down and right.
  static constexpr int kCascadeStart = 0;
  static constexpr int kCascadeStep = 22;

  // Follows the system font the graphics layer chose, as the running platform measured it.
  static int MenuBar();
  static int MenuItem();
  static int MenuCheckMarkHeight();
  // The running platform's screen.
  static int ScreenWidth();
  static int ScreenHeight();
  // The value GetSystemMetrics answers, with the platform's off-by-one conventions.
  static int Value(int index);
};

}  // namespace desk16
