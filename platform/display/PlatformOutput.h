// The platform's own output: what scripts print goes to standard output, diagnostics to standard
// error with desk16's prefix. Flushed before a session end ends the process without unwinding.
#pragma once

#include <string_view>

namespace desk16 {

class PlatformOutput {
 public:
  static void Print(std::string_view text);
  // One line on standard error, "desk16: " in front.
  static void Complain(std::string_view message);
  static void Flush();
};

}  // namespace desk16
