/*
 * Connects dialogs to one platform: it registers the dialog window class there, then gives the
 * menu system two DialogState functions to call when it asks about dialogs.
 */
#include "platform/user/dialogs/DialogSystem.h"

#include "platform/user/dialogs/DialogState.h"
#include "platform/user/dialogs/DialogWindow.h"
#include "platform/user/menus/MenuSystem.h"
#include "platform/user/windows/WindowPlatform.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

void DialogSystem::Install(WindowPlatform& platform) {
  DialogWindow::Register(platform.Windows().classes);
  platform.Extension<MenuSystem>().SetDialogQuestions(
      {.isDialog = DialogState::IsDialog, .cannotClose = DialogState::CannotClose});
}

}  // namespace desk16
