/*
 * Builds a dialog template in memory for a message box and runs it as a modal dialog. Run passes
 * the text, caption and flags to Template, which picks the buttons, measures the text in pixels,
 * converts the sizes to dialog units and places the items. The flags travel on as the dialog's
 * lParam, so that Procedure can choose the beep when the dialog starts. From then on Answer turns
 * command ids into the result that EndDialog hands back to Run.
 */
#include "platform/user/MessageBoxDialog.h"

#include <algorithm>
#include <string>

#include "platform/api/gdi.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/user/DialogTemplateWriter.h"
#include "platform/user/DialogUnits.h"
#include "platform/user/RectMath.h"
#include "platform/user/SystemIcons.h"
#include "platform/user/SystemMetrics.h"

namespace desk16 {
namespace {

// Sizes in dialog units.
constexpr int kMargin = 8;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kIconGap = 8;
// Both ids lie outside IDOK to IDNO, so Answer never takes the text or the icon for a button.
constexpr UINT kTextId = 0xFFFF;
constexpr UINT kIconId = 0xFFFE;
// A width no line reaches, for text measured on one line.
constexpr int kUnwrapped = 0x7FFF;

}  // namespace

// The order matters beyond looks: Template places the buttons in it, and the MB_DEFBUTTONn index
// counts along it.
std::vector<MessageBoxDialog::Button> MessageBoxDialog::ButtonsOf(UINT flags) {
  const Button ok{IDOK, "OK"};
  const Button cancel{IDCANCEL, "Cancel"};
  const Button yes{IDYES, "&Yes"};
  const Button no{IDNO, "&No"};
  const Button retry{IDRETRY, "&Retry"};
  switch (flags & MB_TYPEMASK) {
    case MB_OK:
      return {ok};
    case MB_OKCANCEL:
      return {ok, cancel};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "&Abort"}, retry, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
      return {yes, no, cancel};
    case MB_YESNO:
      return {yes, no};
    case MB_RETRYCANCEL:
      return {retry, cancel};
    default:
      return {};
  }
}

// DT_CALCRECT makes DrawText stretch the rectangle without drawing. The font has to be the one
// DialogUnits converts with, or the text would not fit its control. DT_NOPREFIX counts an
// ampersand as a character, matching the SS_NOPREFIX style of the text control.
POINT MessageBoxDialog::TextSize(const char* text, int maximumWidth) {
  HDC dc = GetDC(HWND());
  SelectObject(dc, ToFont(GetStockObject(SYSTEM_FONT)));
  RECT area = MakeRect(0, 0, maximumWidth, 0);
  DrawText(dc, text, -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  ReleaseDC(HWND(), dc);
  return MakePoint(Width(area), Height(area));
}

std::vector<BYTE> MessageBoxDialog::Template(LPCSTR text, LPCSTR caption, UINT flags) {
  std::vector<Button> buttons = ButtonsOf(flags);
  if (buttons.empty()) {
    return {};
  }
  DialogUnits units = DialogUnits::OfSystemFont();
  bool hasIcon = static_cast<bool>(SystemIcons::ForMessageBox(flags));
  // The gap is part of iconWidth, so the text starts right after it; the icon's own rectangle
  // takes the gap off again.
  int iconWidth = hasIcon ? units.WidthInUnits(SystemIcons::kSize) + kIconGap : 0;
  int iconHeight = hasIcon ? units.HeightInUnits(SystemIcons::kSize) : 0;
  // 1. The text wraps at three quarters of the screen, less the icon.
  int widest = SystemMetrics::ScreenWidth() * 3 / 4 - SystemIcons::kSize;
  POINT textPixels = TextSize(text, widest);
  int textWidth = units.WidthInUnits(textPixels.x);
  int textHeight = units.HeightInUnits(textPixels.y);
  // 2. The box is as wide as the wider of the text (with the icon) and the row of buttons.
  int count = static_cast<int>(buttons.size());
  // Three buttons take 3 * 40 + 2 * 6 = 132 units, which makes the box at least 148 wide with its
  // margins.
  int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  int width = std::max(iconWidth + textWidth, rowWidth) + 2 * kMargin;
  // 3. Wider still when the caption needs it, clear of the system menu box on either side of
  //    the centred caption, but never wider than the screen.
  int captionPixels = TextSize(caption, kUnwrapped).x + 2 * SystemMetrics::kCaptionButton;
  // The limit is applied in pixels, before the conversion, and leaves room for the dialog frame on
  // both sides.
  captionPixels =
      std::min(captionPixels, SystemMetrics::ScreenWidth() - 2 * SystemMetrics::kDialogFrame);
  width = std::max(width, units.WidthInUnits(captionPixels));
  int bodyHeight = std::max(iconHeight, textHeight);
  int height = kMargin + bodyHeight + kMargin + kButtonHeight + kMargin;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  DialogTemplateWriter writer(style, MakeRect(0, 0, width, height), caption);
  // 4. The icon and the text, the text centred against a taller icon.
  if (hasIcon) {
    std::string icon = "#";
    // The icon goes into the template as text: a "#" followed by its number in decimal.
    icon += std::to_string(SystemIcons::ForMessageBox(flags).Value());
    writer.Add(DIALOG_CLASS_STATIC, kIconId, WS_VISIBLE | SS_ICON,
               MakeRect(kMargin, kMargin, kMargin + iconWidth - kIconGap, kMargin + iconHeight),
               icon);
  }
  // With an icon 16 units high and text 8 high, the text starts at 8 + (16 - 8) / 2 = 12. Text
  // taller than the icon starts at the margin.
  int textTop = kMargin + (bodyHeight - textHeight) / 2;
  writer.Add(
      DIALOG_CLASS_STATIC, kTextId, WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
      MakeRect(kMargin + iconWidth, textTop, kMargin + iconWidth + textWidth, textTop + textHeight),
      text);
  // 5. The buttons, centred below; MB_DEFBUTTONn makes the nth the default.
  size_t defaultIndex = static_cast<size_t>((flags & MB_DEFMASK) >> 8);
  // MB_DEFBUTTON2 is 0x0100 and gives index 1. An index past the last button, such as that one
  // with MB_OK, falls back to the first.
  defaultIndex = defaultIndex < buttons.size() ? defaultIndex : 0;
  int left = (width - rowWidth) / 2;
  int top = height - kMargin - kButtonHeight;
  for (size_t index = 0; index < buttons.size(); ++index) {
    DWORD kind = index == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // Only the first button opens a group, so the arrow keys treat the whole row as one.
    DWORD buttonStyle = WS_VISIBLE | WS_TABSTOP | kind | (index == 0 ? WS_GROUP : 0);
    writer.Add(DIALOG_CLASS_BUTTON, static_cast<UINT>(buttons[index].id), buttonStyle,
               MakeRect(left, top, left + kButtonWidth, top + kButtonHeight), buttons[index].label);
    left += kButtonWidth + kButtonGap;
  }
  return writer.Bytes();
}

// The template puts the box at 0, 0, so it has to be moved once its real frame size is known. A
// frame larger than the screen is held at 0 to keep its top left corner in view.
void MessageBoxDialog::Centre(HWND dialog) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  int left = std::max(0, (SystemMetrics::ScreenWidth() - Width(frame)) / 2);
  int top = std::max(0, (SystemMetrics::ScreenHeight() - Height(frame)) / 2);
  SetWindowPos(dialog, HWND(), static_cast<INT>(left), static_cast<INT>(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// An id counts only if the box has a button with it. In a Yes/No box IDCANCEL therefore does
// nothing and the box stays open.
void MessageBoxDialog::Answer(HWND dialog, INT id) {
  if (id >= IDOK && id <= IDNO && GetDlgItem(dialog, id)) {
    EndDialog(dialog, id);
    return;
  }
  // Esc and Close mean Cancel, or OK when OK is all there is.
  bool okAlone = static_cast<bool>(GetDlgItem(dialog, IDOK));
  for (INT other = IDCANCEL; other <= IDNO; ++other) {
    okAlone = okAlone && !GetDlgItem(dialog, other);
  }
  if (id == IDCANCEL && okAlone) {
    EndDialog(dialog, IDOK);
  }
}

BOOL MessageBoxDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      Centre(dialog);
      // The dialog itself knows which button is the default, with its id in the low word of the
      // reply. Focus goes there, and the FALSE returned below keeps the dialog manager from moving
      // it to the first button.
      LRESULT defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
      SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, LOWORD(PackedValue(defaultId))).Value(),
                  TRUE);
      MessageBeep(static_cast<UINT>(PackedValue(lParam)) & MB_ICONMASK);
      return FALSE;
    }
    case WM_COMMAND:
      Answer(dialog, static_cast<INT>(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

INT MessageBoxDialog::Run(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  std::vector<BYTE> bytes =
      Template(text != nullptr ? text : "", caption != nullptr ? caption : "Error", flags);
  if (bytes.empty()) {
    Diagnostic::Report("MessageBox: no buttons of type " + std::to_string(flags & MB_TYPEMASK));
    return 0;
  }
  INT answer = DialogBoxIndirectParam(HINSTANCE(), bytes.data(), bytes.size(), owner, Procedure,
                                      static_cast<LPARAM>(flags));
  // A dialog that could not be made gives -1, which callers see as 0.
  return answer > 0 ? answer : 0;
}

}  // namespace desk16

INT MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  return desk16::MessageBoxDialog::Run(owner, text, caption, flags);
}
