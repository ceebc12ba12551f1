/*
 * Passing null to fflush writes out all open output streams at once.
 */
#include "platform/kernel/ProcessOutput.h"

#include <cstdio>

namespace desk16 {

void ProcessOutput::Flush() {
  std::fflush(nullptr);
}

}  // namespace desk16
