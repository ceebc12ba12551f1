// One item of a menu: a command, a drop-down or a separator.
#pragma once

#include <string>

#include "platform/api/menu.h"

namespace desk16 {

struct MenuItem {
  // The item flags a menu keeps: state (MF_GRAYED, MF_DISABLED, MF_CHECKED) and kind
  // (MF_POPUP, MF_SEPARATOR, breaks and MF_HELP). Positioning and operation flags are not kept.
  static constexpr UINT kKeptFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP |
                                     MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;
  static constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

  UINT flags = 0;
  UINT id = 0;  // command id; 0 for a separator
  HMENU popup;  // the drop-down this item opens, when flags hold MF_POPUP
  std::string text;

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return (flags & MF_POPUP) != 0; }
};

}  // namespace desk16
