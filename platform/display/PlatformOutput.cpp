#include "platform/display/PlatformOutput.h"

#include <cstdio>
#include <iostream>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {

void PlatformOutput::Print(std::string_view text) {
  // Flushed at once: a test reading our output through a pipe must not wait for a buffer.
  std::cout << text << std::flush;
}

void PlatformOutput::Complain(std::string_view message) {
  Diagnostic::Report(message);
}

void PlatformOutput::Flush() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

}  // namespace desk16
