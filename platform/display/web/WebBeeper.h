// MessageBeep in the page: a short tone through Web Audio. A browser lets a page sound only
// after the user has used it, which a beep (an answer to a key or a click) always follows.
#pragma once

namespace desk16 {

class WebBeeper {
 public:
  static void Beep();
};

}  // namespace desk16
