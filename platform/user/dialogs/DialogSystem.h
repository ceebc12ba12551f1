// The dialogs' way onto a platform: the dialog window class, and the answers the menus ask of
// dialogs (a dialog's system menu holds Move and Close only, and greys Close when closing would
// answer nothing).
#pragma once

namespace desk16 {

class WindowPlatform;

class DialogSystem {
 public:
  // Registers the dialog class with platform's window system and answers its menus.
  static void Install(WindowPlatform& platform);
};

}  // namespace desk16
