// The dialog class's window procedure, which is DefDlgProc: the dialog procedure sees each
// message first; what it leaves (answering FALSE) gets the dialog manager's default handling,
// then DefWindowProc's.
#pragma once

#include "platform/api/dialog.h"

namespace desk16 {

class WindowClassRegistry;

class WindowReference;

class DialogWindow {
 public:
  // The platform's own name for its dialog class, which templates without a class get.
  static constexpr const char* kClassName = "#32770";

  static LRESULT Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);

 private:
  // What a procedure that handled message answers: the BOOL itself for the few messages whose
  // answer it is, otherwise what it put in DWL_MSGRESULT.
  // The dialog as it is after its procedure ran: the procedure may have destroyed it.
  static LRESULT HandledAnswer(const WindowReference& dialog, UINT message, BOOL handled);
  static LRESULT DefaultHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  static void Activated(HWND dialog, WPARAM state);
  static void Close(HWND dialog);
  static void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam);
};

}  // namespace desk16
