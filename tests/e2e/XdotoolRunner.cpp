/*
 * Each call starts a new xdotool process with the server's DISPLAY set and collects its standard
 * output, which the window search and the title poll then read.
 */
#include "XdotoolRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace desk16::testing {

std::string XdotoolRunner::Run(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), FindOnPath("xdotool"));
  std::string output, errors;
  EXPECT_EQ(ChildProcess::Run(server_.OnServer(arguments), patience_, &output, &errors), 0)
      << "xdotool " << arguments[1] << ": " << errors;
  return output;
}

std::string XdotoolRunner::FocusWindowOf(const ChildProcess& program) const {
  std::string window = Run({"search", "--sync", "--pid", std::to_string(program.Id())});
  // The search can print several ids, one per line, and the first is kept; with no output the
  // string stays empty.
  window = window.substr(0, window.find('\n'));
  if (!window.empty()) {
    Run({"windowfocus", "--sync", window});
  }
  return window;
}

bool XdotoolRunner::WaitForTitle(const std::string& window, const std::string& title) const {
  std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + patience_;
  // Compared with the closing newline that xdotool prints.
  while (Run({"getwindowname", window}) != title + "\n") {
    if (std::chrono::steady_clock::now() >= end) {
      return false;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  return true;
}

}  // namespace desk16::testing
