/*
 * Keeps one armed class name in static state; the first matching Take clears it, so one arming
 * answers true at most once.
 */
#include "platform/user/CreationFailure.h"

#include <strings.h>
#include <cstdlib>

namespace desk16 {

std::string CreationFailure::className_;

void CreationFailure::FailNext(std::string_view className) {
  className_ = className;
}

bool CreationFailure::Take(std::string_view className) {
  // Sizes are compared first, since strncasecmp over className's length would let a longer armed
  // name match its own prefix.
  if (className_.empty() || className_.size() != className.size() ||
      strncasecmp(className_.data(), className.data(), className.size()) != 0) {
    return false;
  }
  className_.clear();
  return true;
}

void CreationFailure::ArmFromEnvironment() {
  if (const char* className = std::getenv("DESK16_FAIL_CREATE")) {
    FailNext(className);
  }
}

}  // namespace desk16
