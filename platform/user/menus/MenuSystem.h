// The menus' part of the running platform: every menu by its handle and the tracking under way,
// and the way the menus plug into the window core (the tracker that answers menu commands, the
// hooks through which frames show menu bars) and the dialogs into the menus (which windows are
// dialogs, whose system menu holds Move and Close only).
#pragma once

#include "platform/kernel/HandleTable.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/windows/MenuHooks.h"

namespace desk16 {

class MenuTracker;
class WindowPlatform;

class MenuSystem : public MenuHooks {
 public:
  // Registers the drop-down window class and installs the menus into platform's window system.
  static void Install(WindowPlatform& platform);
  // The running platform's menus; fails loudly when no platform runs.
  static MenuSystem& Current();

  HandleTable<Menu>& Menus() { return menus_; }

  // The tracking under way, if any: the tracker names itself here for as long as it runs, so
  // the painters and the dump can ask it what is lit and open.
  MenuTracker* Tracking() const { return tracking_; }
  void SetTracking(MenuTracker* tracking) { tracking_ = tracking; }

  // What the dialogs say about a window; until they install theirs no window is a dialog.
  struct DialogQuestions {
    bool (*isDialog)(HWND window) = nullptr;
    // A dialog whose Close would answer nothing greys Close on its system menu.
    bool (*cannotClose)(HWND window) = nullptr;
  };
  void SetDialogQuestions(DialogQuestions questions) { dialogs_ = questions; }
  bool IsDialog(HWND window) const { return dialogs_.isDialog && dialogs_.isDialog(window); }
  bool CannotClose(HWND window) const {
    return dialogs_.cannotClose && dialogs_.cannotClose(window);
  }

  void PaintBar(const Window& window, HDC dc, const RECT& bar) override;
  bool SystemBoxHighlighted(HWND window) override;
  void ReleaseMenus(Window& window) override;

 private:
  HandleTable<Menu> menus_;
  MenuTracker* tracking_ = nullptr;
  DialogQuestions dialogs_;
};

}  // namespace desk16
