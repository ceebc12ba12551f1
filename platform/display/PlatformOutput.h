// The platform's own output: what scripts print goes to standard output, diagnostics to standard
// error through the kernel's one reporting path.
#pragma once

#include <string_view>

namespace desk16 {

class PlatformOutput {
 public:
  static void Print(std::string_view text);
  // One line on standard error, "desk16: " in front, control bytes escaped.
  static void Complain(std::string_view message);
};

}  // namespace desk16
