// Dialog boxes, message boxes, and the button and static controls dialogs are made of.
#pragma once

#include "platform/api/resource.h"
#include "platform/api/user.h"

using DLGPROC = BOOL (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog styles.
inline constexpr DWORD DS_ABSALIGN = 0x0001;
inline constexpr DWORD DS_SYSMODAL = 0x0002;
inline constexpr DWORD DS_LOCALEDIT = 0x0020;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_NOIDLEMSG = 0x0100;

// WM_ENTERIDLE's wParam when a modal dialog's loop waits (its lParam is the dialog).
inline constexpr WPARAM MSGF_DIALOGBOX = 0;

// Dialog messages.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
// DM_GETDEFID's answer carries this in its high word when a default button exists.
inline constexpr WORD DC_HASDEFID = 0x534B;

// Window bytes of a dialog window (DLGWINDOWEXTRA of them): DWL_MSGRESULT is what a dialog
// procedure that handled a message (answering TRUE) wants the message to answer; DWL_USER is the
// procedure's own. The dialog procedure's address needs 8 bytes on this machine, so the dialog
// manager keeps it in its private bytes after DWL_USER and the DWL_DLGPROC slot stays unused.
inline constexpr INT DWL_MSGRESULT = 0;
inline constexpr INT DWL_DLGPROC = 4;
inline constexpr INT DWL_USER = 8;
inline constexpr INT DLGWINDOWEXTRA = 30;

// WM_GETDLGCODE answers.
inline constexpr UINT DLGC_WANTARROWS = 0x0001;
inline constexpr UINT DLGC_WANTTAB = 0x0002;
inline constexpr UINT DLGC_WANTALLKEYS = 0x0004;
inline constexpr UINT DLGC_WANTMESSAGE = 0x0004;
inline constexpr UINT DLGC_HASSETSEL = 0x0008;
inline constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr UINT DLGC_RADIOBUTTON = 0x0040;
inline constexpr UINT DLGC_WANTCHARS = 0x0080;
inline constexpr UINT DLGC_STATIC = 0x0100;
inline constexpr UINT DLGC_BUTTON = 0x2000;

// Standard control ids and MessageBox answers.
inline constexpr INT IDOK = 1;
inline constexpr INT IDCANCEL = 2;
inline constexpr INT IDABORT = 3;
inline constexpr INT IDRETRY = 4;
inline constexpr INT IDIGNORE = 5;
inline constexpr INT IDYES = 6;
inline constexpr INT IDNO = 7;

// MessageBox flags (MB_OK and the MB_ICON values shared with MessageBeep are in user.h).
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_NOFOCUS = 0x8000;

// Button styles, messages and notifications.
inline constexpr DWORD BS_PUSHBUTTON = 0x00;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
inline constexpr DWORD BS_CHECKBOX = 0x02;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x03;
inline constexpr DWORD BS_RADIOBUTTON = 0x04;
inline constexpr DWORD BS_3STATE = 0x05;
inline constexpr DWORD BS_AUTO3STATE = 0x06;
inline constexpr DWORD BS_GROUPBOX = 0x07;
inline constexpr DWORD BS_USERBUTTON = 0x08;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
inline constexpr DWORD BS_OWNERDRAW = 0x0B;
inline constexpr DWORD BS_TYPEMASK = 0x0F;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
inline constexpr UINT BM_GETCHECK = WM_USER + 0;
inline constexpr UINT BM_SETCHECK = WM_USER + 1;
inline constexpr UINT BM_GETSTATE = WM_USER + 2;
inline constexpr UINT BM_SETSTATE = WM_USER + 3;
inline constexpr UINT BM_SETSTYLE = WM_USER + 4;
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_PAINT = 1;
inline constexpr UINT BN_HILITE = 2;
inline constexpr UINT BN_UNHILITE = 3;
inline constexpr UINT BN_DISABLE = 4;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
inline constexpr UINT BST_INDETERMINATE = 2;

// Static styles.
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_BLACKRECT = 0x04;
inline constexpr DWORD SS_GRAYRECT = 0x05;
inline constexpr DWORD SS_WHITERECT = 0x06;
inline constexpr DWORD SS_BLACKFRAME = 0x07;
inline constexpr DWORD SS_GRAYFRAME = 0x08;
inline constexpr DWORD SS_WHITEFRAME = 0x09;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;

// WM_COMMAND from a control: wParam is the control's id, lParam its handle in the low word and
// the notification code in the high word.
constexpr LPARAM ControlNotifyParameter(HWND control, UINT code) {
  return MAKELPARAM(control.Value(), code);
}
constexpr HWND ControlFromNotifyParameter(LPARAM lParam) {
  return HWND(LOWORD(PackedValue(lParam)));
}
constexpr UINT NotifyCodeFromParameter(LPARAM lParam) {
  return HIWORD(PackedValue(lParam));
}

// Dialogs.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                       LPARAM initParam);
HWND CreateDialogIndirect(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND owner,
                          DLGPROC procedure);
HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialogTemplate, size_t size,
                               HWND owner, DLGPROC procedure, LPARAM initParam);
// -1 when the dialog cannot be made; otherwise the result given to EndDialog.
INT DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure);
INT DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                   LPARAM initParam);
INT DialogBoxIndirect(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND owner,
                      DLGPROC procedure);
INT DialogBoxIndirectParam(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND owner,
                           DLGPROC procedure, LPARAM initParam);
void EndDialog(HWND dialog, INT result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessage(HWND dialog, MSG* message);
void MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();

// Controls of a dialog. (GetDlgItem and GetDlgCtrlID are in user.h.)
LRESULT SendDlgItemMessage(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND dialog, INT id, LPCSTR text);
INT GetDlgItemText(HWND dialog, INT id, LPSTR buffer, INT maxCount);
void SetDlgItemInt(HWND dialog, INT id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, INT id, BOOL* translated, BOOL isSigned);
void CheckDlgButton(HWND dialog, INT id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, INT id);
void CheckRadioButton(HWND dialog, INT firstId, INT lastId, INT checkId);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Message boxes: the answer is the IDOK..IDNO of the button chosen, 0 when the box cannot be made.
INT MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
