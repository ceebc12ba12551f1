// Where the program sleeps in the page: the browser runs while the program waits for input (or
// for a deadline), and an input handler wakes it. Built on Asyncify, so the platform's
// blocking loops stay as they are; an idle program uses no CPU and is woken by nothing.
#pragma once

#include <optional>

namespace desk16 {

class WebWaker {
 public:
  // Returns to the browser until Wake is called or milliseconds have passed (none: until Wake).
  static void Sleep(std::optional<int> milliseconds);
  // From an input handler: the program runs again once the handler has returned.
  static void Wake();
};

}  // namespace desk16
