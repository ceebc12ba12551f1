#include "platform/display/PlatformOutput.h"

#include <cstdio>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {

void PlatformOutput::Print(std::string_view text) {
  // Flushed at once: a test reading our output through a pipe must not wait for a buffer.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void PlatformOutput::Complain(std::string_view message) {
  Diagnostic::Report(message);
}

}  // namespace desk16
