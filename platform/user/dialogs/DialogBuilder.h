// Makes a dialog from its template: the dialog window, placed and sized in dialog units, then
// its controls in template order, then WM_INITDIALOG, after which the focus is to go to the
// control the procedure chose or to the first Tab stop.
#pragma once

#include "platform/api/dialog.h"
#include "platform/user/dialogs/DialogState.h"
#include "platform/user/dialogs/DialogTemplate.h"
#include "platform/user/dialogs/DialogUnits.h"

namespace desk16 {

struct DialogRequest {
  const char* function = "";  // the platform function asked, for diagnostics
  HINSTANCE instance;
  ResourceBytes bytes;
  HWND owner;
  DLGPROC procedure = nullptr;
  LPARAM initParam = 0;
  DialogMode mode = DialogMode::Modeless;
};

class DialogBuilder {
 public:
  static DialogRequest Request(const char* function, HINSTANCE instance, ResourceBytes bytes,
                               HWND owner, DLGPROC procedure, LPARAM initParam);
  // The dialog, initialised; a modeless one made with WS_VISIBLE is shown, a modal one is left
  // for its loop to show. Null (with a diagnostic) when the template is malformed or a window
  // cannot be made.
  static HWND Create(const DialogRequest& request);

 private:
  static HWND CreateFrame(const DialogRequest& request, const DialogTemplate& decoded,
                          const DialogUnits& units);
  static void Place(HWND dialog, HWND owner, const DialogTemplate& decoded,
                    const DialogUnits& units);
  static bool CreateControls(HWND dialog, const DialogRequest& request,
                             const DialogTemplate& decoded, const DialogUnits& units);
  static void Initialise(HWND dialog, LPARAM initParam);
  static void Fail(const DialogRequest& request, const std::string& reason);
};

}  // namespace desk16
