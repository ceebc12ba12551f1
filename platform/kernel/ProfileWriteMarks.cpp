/*
 * Writes one-byte marks to a descriptor whose number the constructor takes from the environment.
 */
#include "platform/kernel/ProfileWriteMarks.h"

#include <unistd.h>

#include <cstdlib>

namespace desk16 {

ProfileWriteMarks::ProfileWriteMarks() {
  if (const char* descriptor = std::getenv("DESK16_PROFILE_MARKS")) {
    char* end = nullptr;
    long number = std::strtol(descriptor, &end, 10);
    // Turns away an empty value, trailing text as in "7x", and 0 to 2, the standard streams.
    if (end != descriptor && *end == '\0' && number > STDERR_FILENO && number < 1024) {
      descriptor_ = static_cast<int>(number);
    }
  }
}

void ProfileWriteMarks::Send(char mark) const {
  if (descriptor_ >= 0) {
    [[maybe_unused]] ssize_t ignored = write(descriptor_, &mark, 1);
  }
}

}  // namespace desk16
