#include "platform/kernel/ProcessOutput.h"

#include <cstdio>
#include <iostream>

namespace desk16 {

void ProcessOutput::Flush() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
}

}  // namespace desk16
