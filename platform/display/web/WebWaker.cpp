#include "platform/display/web/WebWaker.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// clang-format off
// The page reads desk16Wakes to see how often the program woke, and desk16Asleep to see that it
// has dealt with every input given so far.
EM_ASYNC_JS(void, desk16_sleep, (int milliseconds), {
  Module.desk16Asleep = true;
  await new Promise(function(resolve) {
    var timer = milliseconds >= 0 ? setTimeout(resolve, milliseconds) : null;
    Module.desk16Wake = function() {
      if (timer !== null) clearTimeout(timer);
      resolve();
    };
  });
  Module.desk16Wake = null;
  Module.desk16Asleep = false;
  Module.desk16Wakes = (Module.desk16Wakes || 0) + 1;
});

// Resolving the promise only schedules the program's return: it runs after this handler.
EM_JS(void, desk16_wake, (), {
  if (Module.desk16Wake)
    Module.desk16Wake();
});
// clang-format on

namespace desk16 {

void WebWaker::Sleep(std::optional<int> milliseconds) {
  desk16_sleep(milliseconds ? *milliseconds : -1);
}

void WebWaker::Wake() {
  desk16_wake();
}

}  // namespace desk16
