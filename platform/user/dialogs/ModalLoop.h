// A modal dialog's life: its owner is disabled while it runs and enabled and activated again
// when it ends; meanwhile the loop pulls input through the same path as the main loop (so
// scripts drive it), the owner hears WM_ENTERIDLE whenever the loop runs out of work (unless
// DS_NOIDLEMSG), and dialogs opened from it nest.
#pragma once

#include "platform/user/dialogs/DialogBuilder.h"

namespace desk16 {

class ModalLoop {
 public:
  // The result given to EndDialog; -1 when the dialog cannot be made or is destroyed without
  // EndDialog; 0 when the quit message ends the loop (it stays queued for the main loop).
  static INT Run(DialogRequest request);

 private:
  static INT Loop(HWND dialog, HWND owner);
  static HWND TopLevelOwner(HWND owner);
  static bool HasWork();
};

}  // namespace desk16
