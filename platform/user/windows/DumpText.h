// Text as the dumps print it: readable, one line, every byte still there to see.
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

// "\" becomes "\\", each byte of alsoEscaped a backslash and itself, and a control byte "\xNN";
// everything else (UTF-8 included) stays as it is.
std::string EscapeDumpText(std::string_view text, std::string_view alsoEscaped = {});

}  // namespace desk16
