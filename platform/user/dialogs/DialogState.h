// What the dialog manager keeps for a dialog, in the dialog window's own bytes after the three
// that programs use (DWL_MSGRESULT, DWL_DLGPROC, DWL_USER), so it lives and dies with the window.
#pragma once

#include "platform/api/dialog.h"

namespace desk16 {

enum class DialogMode { Modeless, Modal };

class DialogState {
 public:
  // Marks a window of a dialog class as a dialog the manager made.
  static void Start(HWND dialog, DLGPROC procedure, DialogMode mode);
  static bool IsDialog(HWND window);

  static DLGPROC Procedure(HWND dialog);
  static DialogMode Mode(HWND dialog);

  // A dialog whose Close would answer nothing (a message box without Cancel) greys Close on
  // its system menu and ignores WM_CLOSE.
  static bool CannotClose(HWND dialog);
  static void ForbidClose(HWND dialog);

  static bool IsEnded(HWND dialog);
  static INT Result(HWND dialog);
  static void End(HWND dialog, INT result);

  // The control that had the focus when the dialog was last deactivated.
  static HWND SavedFocus(HWND dialog);
  static void SaveFocus(HWND dialog, HWND control);

  // The id DM_SETDEFID chose, 0 until then.
  static UINT DefaultId(HWND dialog);
  static void SetDefaultId(HWND dialog, UINT id);

  // The focus as the default button last followed it.
  static HWND LastFocus(HWND dialog);
  static void SetLastFocus(HWND dialog, HWND control);

 private:
  static constexpr INT kSavedFocus = 12;
  static constexpr INT kResult = 14;
  static constexpr INT kFlags = 16;
  static constexpr INT kDefaultId = 18;
  static constexpr INT kLastFocus = 20;
  // The procedure's address takes 8 bytes on this machine, more than DWL_DLGPROC holds.
  static constexpr INT kProcedureLow = 22;
  static constexpr INT kProcedureHigh = 26;
  static_assert(kProcedureHigh + 4 == DLGWINDOWEXTRA);

  static constexpr WORD kIsDialog = 0x0001;
  static constexpr WORD kEnded = 0x0002;
  static constexpr WORD kModal = 0x0004;
  static constexpr WORD kNoClose = 0x0008;

  static WORD Flags(HWND dialog);
};

}  // namespace desk16
