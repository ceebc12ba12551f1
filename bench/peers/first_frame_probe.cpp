// Runs one program and says what its run cost, on one line of standard output:
//   status=CODE exit_us=MICROSECONDS maxrss_kb=KIB mapped=0|1
// exit_us runs from just before the fork to the program's exit (the programs compared end once
// their first frame is presented); maxrss_kb is its peak resident memory; mapped tells whether a
// top-level window was mapped on the X display meanwhile (left out with --no-x, for headless
// runs). status is -1 when the program did not end by itself.
//   first_frame_probe [--no-x] PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Watches the root window for top-level windows being mapped.
Display* WatchMaps() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame_probe: cannot open the X display\n");
    return nullptr;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  return display;
}

bool SawMap(Display* display) {
  XSync(display, False);
  bool mapped = false;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    mapped = mapped || event.type == MapNotify;
  }
  return mapped;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool watchX = true;
  if (argc > 1 && std::strcmp(argv[1], "--no-x") == 0) {
    watchX = false;
    first = 2;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: first_frame_probe [--no-x] PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = watchX ? WatchMaps() : nullptr;
  if (watchX && display == nullptr) {
    return 1;
  }
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execv(argv[first], argv + first);
    std::perror("first_frame_probe: exec");
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) {
    std::perror("first_frame_probe");
    return 1;
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  long micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::printf("status=%d exit_us=%ld maxrss_kb=%ld", code, micros, usage.ru_maxrss);
  if (display != nullptr) {
    std::printf(" mapped=%d", SawMap(display) ? 1 : 0);
    XCloseDisplay(display);
  }
  std::printf("\n");
  return 0;
}
