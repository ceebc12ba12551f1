// The line a recording writes for a left click that lands on something a script can name: the
// choice of a menu item, or a click on a button or a list row by name. Read from the window
// system as it is when the button goes down.
#pragma once

#include <optional>
#include <string>

#include "platform/api/types.h"

namespace desk16 {

class NamedClick {
 public:
  // E.g. "choose File Open..." or "click b.pas in Files:"; nothing where only the point says.
  static std::optional<std::string> LineAt(POINT point);
};

}  // namespace desk16
