// A modal dialog's life: its owner is disabled while it runs and enabled and activated again
// when it ends; meanwhile the loop pulls input through the same path as the main loop (so
// scripts drive it), and dialogs opened from it nest.
#pragma once

#include "platform/user/DialogBuilder.h"

namespace desk16 {

class ModalLoop {
 public:
  // The result given to EndDialog; -1 when the dialog cannot be made or is destroyed without
  // EndDialog; 0 when the quit message ends the loop (it stays queued for the main loop).
  static INT Run(DialogRequest request);

 private:
  static INT Loop(HWND dialog);
  static HWND TopLevelOwner(HWND owner);
};

}  // namespace desk16
