// A private X server for a test: Xvfb on a display number it picks itself, stopped with the test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace desk16::testing {

class XvfbServer {
 public:
  // Starts the server with a screen of geometry (WIDTHxHEIGHTxDEPTH); Display() is empty when
  // it could not start (Problem() says why).
  explicit XvfbServer(const std::string& geometry = "1024x768x24");
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer();

  const std::string& Display() const { return display_; }
  // How to run a program on this server: DISPLAY names it, and no other display is reachable.
  ChildProcess::Options OnServer(std::vector<std::string> arguments) const;
  const std::string& Problem() const { return problem_; }
  // Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW); false
  // when the server cannot be reached.
  bool AskToClose(const std::string& windowId) const;

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
  std::string problem_;
};

// Whether a program can be found on PATH.
bool ProgramOnPath(const std::string& name);
// The full path of a program on PATH, empty when there is none.
std::string FindOnPath(const std::string& name);

}  // namespace desk16::testing
