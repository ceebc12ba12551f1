#include <unistd.h>

#include "platform/api/program.h"
#include "platform/user/windows/SessionEnd.h"

void EndProgram(int exitCode) {
  desk16::SessionEnd::EndProcess(exitCode);
  // An ender that returns (tests set one) must not let the program go on.
  _exit(exitCode);
}
