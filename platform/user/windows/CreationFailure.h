// Test-only: makes the next creation of a window of one class fail, as if the window system had
// no room left, so that the failure paths of programs and of the framework can be driven end to
// end. desk16 arms it at start from the environment variable DESK16_FAIL_CREATE=CLASSNAME. The
// switch belongs to the running window system, so a test that leaves it armed arms no other.
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

class CreationFailure {
 public:
  // The next CreateWindow of className (compared without regard to ASCII case, as class names
  // are) fails; an empty name disarms the switch.
  static void FailNext(std::string_view className);
  // Whether this creation of className is the one to fail; answering yes disarms the switch.
  static bool Take(std::string_view className);
  // Arms the switch from DESK16_FAIL_CREATE when the environment sets it.
  static void ArmFromEnvironment();

 private:
  static CreationFailure& Current();

  std::string className_;
};

}  // namespace desk16
