/*
 * Holds one armed class name in the running window system; Take compares a creation against it and
 * clears it on a match, so one arming fails one creation.
 */
#include "platform/user/windows/CreationFailure.h"

#include <strings.h>
#include <cstdlib>

#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

CreationFailure& CreationFailure::Current() {
  return WindowSystem::Current().creationFailure_;
}

void CreationFailure::FailNext(std::string_view className) {
  Current().className_ = className;
}

bool CreationFailure::Take(std::string_view className) {
  std::string& armed = Current().className_;
  // Sizes are compared first because strncasecmp looks at className.size() characters only:
  // without that, an armed "Edit" would match a class named "Ed".
  if (armed.empty() || armed.size() != className.size() ||
      strncasecmp(armed.data(), className.data(), className.size()) != 0) {
    return false;
  }
  armed.clear();
  return true;
}

void CreationFailure::ArmFromEnvironment() {
  if (const char* className = std::getenv("DESK16_FAIL_CREATE")) {
    FailNext(className);
  }
}

}  // namespace desk16
