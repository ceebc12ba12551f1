// The platform's dialog functions: making modeless and modal dialogs from templates in memory,
// ending them, their default procedure and keyboard interface, dialog units, message boxes.
#include "platform/api/dialog.h"
#include "platform/user/dialogs/DialogKeyboard.h"
#include "platform/user/dialogs/DialogUnits.h"
#include "platform/user/dialogs/DialogWindow.h"
#include "platform/user/dialogs/MessageBoxDialog.h"
#include "platform/user/dialogs/ModalLoop.h"

using desk16::DialogRequest;

namespace {

// Gathers the arguments of the modeless and the modal entry points into one request, so both
// describe a dialog in the same way. The template is passed as bytes together with its size, and
// function is the name of the public call the request is made for.
DialogRequest Indirect(const char* function, HINSTANCE instance, const void* dialogTemplate,
                       size_t size, HWND owner, DLGPROC procedure, LPARAM initParam) {
  return desk16::DialogBuilder::Request(
      function, instance, ResourceBytes{static_cast<const BYTE*>(dialogTemplate), size}, owner,
      procedure, initParam);
}

}  // namespace

HWND CreateDialogIndirect(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND owner,
                          DLGPROC procedure) {
  return CreateDialogIndirectParam(instance, dialogTemplate, size, owner, procedure, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialogTemplate, size_t size,
                               HWND owner, DLGPROC procedure, LPARAM initParam) {
  // The modeless path: the request goes straight to the builder and the new window is returned,
  // with no message loop run here.
  return desk16::DialogBuilder::Create(Indirect("CreateDialogIndirect", instance, dialogTemplate,
                                                size, owner, procedure, initParam));
}

INT DialogBoxIndirect(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND owner,
                      DLGPROC procedure) {
  return DialogBoxIndirectParam(instance, dialogTemplate, size, owner, procedure, 0);
}

INT DialogBoxIndirectParam(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND owner,
                           DLGPROC procedure, LPARAM initParam) {
  // The modal path differs from the modeless one in handing the same kind of request to the modal
  // loop, whose result is the answer.
  return desk16::ModalLoop::Run(
      Indirect("DialogBoxIndirect", instance, dialogTemplate, size, owner, procedure, initParam));
}

void EndDialog(HWND dialog, INT result) {
  // The end must be recorded before the message is posted: the loop that wakes up has to find the
  // dialog already marked as ended, or it could go back to waiting.
  desk16::DialogState::End(dialog, result);
  // A loop waiting for input wakes up to see that its dialog has ended.
  PostMessage(dialog, WM_NULL, 0, 0);
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return desk16::DialogWindow::Procedure(dialog, message, wParam, lParam);
}

BOOL IsDialogMessage(HWND dialog, MSG* message) {
  // The null test comes first because Process is given the message itself, not a pointer; a null
  // message answers FALSE.
  return message != nullptr && desk16::DialogKeyboard::Process(dialog, *message) ? TRUE : FALSE;
}

// Converts the rectangle in place with the system font's units. The dialog handle is not used, so
// the result is the same for every dialog; a null rectangle is ignored.
void MapDialogRect(HWND, RECT* rect) {
  if (rect != nullptr) {
    *rect = desk16::DialogUnits::OfSystemFont().ToPixels(*rect);
  }
}

LONG GetDialogBaseUnits() {
  POINT base = desk16::DialogUnits::OfSystemFont().Base();
  // The horizontal unit goes in the low word and the vertical one in the high word: a base of 8 by
  // 16 gives 16 * 65536 + 8 = 1048584.
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(base.x), static_cast<WORD>(base.y)));
}

INT MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  return desk16::MessageBoxDialog::Run(owner, text, caption, flags);
}
