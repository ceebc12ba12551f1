// The text form of a menu that scripts print and tests compare.
#pragma once

#include <string>

#include "platform/api/types.h"

namespace desk16 {

// One line per item, two spaces of indent per level: "popup LABEL" opens a drop-down, "ID LABEL"
// is an item with "(grayed)", "(checked)" or "(grayed,checked)" between id and label where set,
// "---" a separator. In a label "\" is written "\\" and a control byte "\xNN". A null or unknown
// handle prints "no menu".
std::string DumpMenu(HMENU menu);

// A label in the escaped form DumpMenu prints.
std::string EscapeLabel(const std::string& label);

}  // namespace desk16
