// What the framework's tests share: the window manager's fresh-system fixture, a trace that
// window objects write their operations and messages into, and a process end that unwinds the
// test instead of ending it.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/WindowObject.h"
#include "tests/user/UserTestSupport.h"

namespace desk16 {

using Trace = std::vector<std::string>;

// What EndProgram throws in tests, carrying the exit code.
struct ProgramEnded {
  int exitCode = 0;
};

class FrameworkTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Feeds one key press and release of virtualKey (with its character, if any).
  void FeedKey(UINT virtualKey, const std::string& text = "");

  Trace trace;
};

// The name of a message the traced windows watch.
std::string MessageName(UINT message);

}  // namespace desk16
