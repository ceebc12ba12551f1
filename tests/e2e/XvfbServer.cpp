#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace desk16::testing {

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    std::string candidate = directory + "/" + name;
    if (!directory.empty() && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return "";
}

bool ProgramOnPath(const std::string& name) {
  return !FindOnPath(name).empty();
}

// Xvfb writes the display number it chose to standard output (-displayfd 1) once it accepts
// connections, so there is neither a race for a free number nor a guess at when it is up.
XvfbServer::XvfbServer(const std::string& geometry) {
  std::string xvfb = FindOnPath("Xvfb");
  if (xvfb.empty()) {
    problem_ = "Xvfb is not installed (package xvfb)";
    return;
  }
  ChildProcess::Options options;
  options.arguments = {xvfb, "-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp"};
  server_ = std::make_unique<ChildProcess>(options);
  if (!server_->WaitForOutput("\n", milliseconds(5000))) {
    problem_ = "Xvfb did not start: " + server_->Errors();
    server_.reset();
    return;
  }
  std::string number = server_->Output().substr(0, server_->Output().find('\n'));
  display_ = ":" + number;
}

bool XvfbServer::AskToClose(const std::string& windowId) const {
  ::Display* connection = XOpenDisplay(display_.c_str());
  if (connection == nullptr) {
    return false;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(windowId);
  event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(connection);
  return true;
}

ChildProcess::Options XvfbServer::OnServer(std::vector<std::string> arguments) const {
  ChildProcess::Options options;
  options.arguments = std::move(arguments);
  options.setEnvironment = {{"DISPLAY", display_}};
  options.unsetEnvironment = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
  return options;
}

// Asked to stop rather than killed, so that it removes its lock file and socket.
XvfbServer::~XvfbServer() {
  if (server_) {
    server_->Signal(SIGTERM);
    server_->Wait(milliseconds(3000));
  }
}

}  // namespace desk16::testing
