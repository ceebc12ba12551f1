// xdotool on a private X server, as the end-to-end tests drive a real window with it: running
// a command, finding and focusing a program's host window, waiting for its title.
#pragma once

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XvfbServer.h"

namespace desk16::testing {

class XdotoolRunner {
 public:
  // Each command may take patience; the server must outlive the runner.
  XdotoolRunner(const XvfbServer& server, milliseconds patience)
      : server_(server), patience_(patience) {}

  // Runs xdotool with arguments and answers what it printed; a failure fails the test.
  std::string Run(std::vector<std::string> arguments) const;
  // The host window of program, focused for the keys that follow; empty when it did not show.
  std::string FocusWindowOf(const ChildProcess& program) const;
  // Whether the window's title comes to read title within the patience: the title reaches the
  // host a little after the program has moved on.
  bool WaitForTitle(const std::string& window, const std::string& title) const;

 private:
  const XvfbServer& server_;
  milliseconds patience_;
};

}  // namespace desk16::testing
