#include "platform/user/dialogs/MessageBoxDialog.h"

#include <algorithm>
#include <string>

#include "platform/api/gdi.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/user/controls/SystemIcons.h"
#include "platform/user/dialogs/DialogState.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

// Sizes in dialog units.
constexpr int kMargin = 8;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kIconGap = 8;
constexpr UINT kTextId = 0xFFFF;
constexpr UINT kIconId = 0xFFFE;
// A width no line reaches, for text measured on one line.
constexpr int kUnwrapped = 0x7FFF;

}  // namespace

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

POINT MessageBoxDialog::TextSize(const char* text, int maximumWidth) {
  HDC dc = GetDC(HWND());
  SelectObject(dc, ToFont(GetStockObject(SYSTEM_FONT)));
  RECT area = MakeRect(0, 0, maximumWidth, 0);
  DrawText(dc, text, -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  ReleaseDC(HWND(), dc);
  return MakePoint(Width(area), Height(area));
}

// The largest client area a box may have and still lie wholly on the screen, its dialog frame
// and caption included.
POINT MessageBoxDialog::LargestClient() {
  int frame = 2 * SystemMetrics::kDialogFrame;
  return MakePoint(SystemMetrics::ScreenWidth() - frame,
                   SystemMetrics::ScreenHeight() - frame - SystemMetrics::kCaption);
}

MessageBoxDialog::Layout MessageBoxDialog::Measure(LPCSTR text, LPCSTR caption, UINT flags,
                                                   int buttonCount, const DialogUnits& units) {
  Layout layout;
  POINT largest = LargestClient();
  if (SystemIcons::ForMessageBox(flags)) {
    layout.iconWidth = units.WidthInUnits(SystemIcons::kSize) + kIconGap;
    layout.iconHeight = units.HeightInUnits(SystemIcons::kSize);
  }
  // 1. The text wraps at three quarters of the screen, less the icon; a word longer than that,
  //    or more lines than the screen holds, are cut, so the buttons stay on the screen.
  int widest = SystemMetrics::ScreenWidth() * 3 / 4 - SystemIcons::kSize;
  POINT textPixels = TextSize(text, widest);
  int tallest = units.HeightWithin(largest.y) - 3 * kMargin - kButtonHeight;
  layout.textWidth = units.WidthInUnits(std::min<int>(textPixels.x, widest));
  layout.textHeight = std::min(units.HeightInUnits(textPixels.y), tallest);
  layout.bodyHeight = std::max(layout.iconHeight, layout.textHeight);
  // 2. The box is as wide as the wider of the text (with the icon) and the row of buttons.
  layout.rowWidth = buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap;
  layout.width = std::max(layout.iconWidth + layout.textWidth, layout.rowWidth) + 2 * kMargin;
  // 3. Wider still when the caption needs it, clear of the system menu box on either side of
  //    the centred caption, but never wider than the screen.
  int captionPixels = TextSize(caption, kUnwrapped).x + 2 * SystemMetrics::kCaptionButton;
  int captionWidth = std::min(units.WidthInUnits(captionPixels), units.WidthWithin(largest.x));
  layout.width = std::max(layout.width, captionWidth);
  layout.height = kMargin + layout.bodyHeight + kMargin + kButtonHeight + kMargin;
  return layout;
}

// The icon and the text, the text centred against a taller icon.
void MessageBoxDialog::AddIconAndText(DialogTemplateWriter& writer, const Layout& layout,
                                      LPCSTR text, UINT flags) {
  if (HICON icon = SystemIcons::ForMessageBox(flags)) {
    std::string name = "#" + std::to_string(icon.Value());
    writer.Add(DIALOG_CLASS_STATIC, kIconId, WS_VISIBLE | SS_ICON,
               MakeRect(kMargin, kMargin, kMargin + layout.iconWidth - kIconGap,
                        kMargin + layout.iconHeight),
               name);
  }
  int left = kMargin + layout.iconWidth;
  int top = kMargin + (layout.bodyHeight - layout.textHeight) / 2;
  writer.Add(DIALOG_CLASS_STATIC, kTextId, WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
             MakeRect(left, top, left + layout.textWidth, top + layout.textHeight), text);
}

// The buttons, centred below; MB_DEFBUTTONn makes the nth the default.
void MessageBoxDialog::AddButtons(DialogTemplateWriter& writer, const Layout& layout,
                                  const std::vector<Button>& buttons, UINT flags) {
  size_t defaultIndex = static_cast<size_t>((flags & MB_DEFMASK) >> 8);
  defaultIndex = defaultIndex < buttons.size() ? defaultIndex : 0;
  int left = (layout.width - layout.rowWidth) / 2;
  int top = layout.height - kMargin - kButtonHeight;
  for (size_t index = 0; index < buttons.size(); ++index) {
    DWORD kind = index == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    DWORD buttonStyle = WS_VISIBLE | WS_TABSTOP | kind | (index == 0 ? WS_GROUP : 0);
    writer.Add(DIALOG_CLASS_BUTTON, static_cast<UINT>(buttons[index].id), buttonStyle,
               MakeRect(left, top, left + kButtonWidth, top + kButtonHeight), buttons[index].label);
    left += kButtonWidth + kButtonGap;
  }
}

std::vector<BYTE> MessageBoxDialog::Template(LPCSTR text, LPCSTR caption, UINT flags) {
  std::vector<Button> buttons = ButtonsOf(flags);
  if (buttons.empty()) {
    return {};
  }
  Layout layout =
      Measure(text, caption, flags, static_cast<int>(buttons.size()), DialogUnits::OfSystemFont());
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  DialogTemplateWriter writer(style, MakeRect(0, 0, layout.width, layout.height), caption);
  AddIconAndText(writer, layout, text, flags);
  AddButtons(writer, layout, buttons, flags);
  return writer.Bytes();
}

void MessageBoxDialog::Centre(HWND dialog) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  int left = std::max(0, (SystemMetrics::ScreenWidth() - Width(frame)) / 2);
  int top = std::max(0, (SystemMetrics::ScreenHeight() - Height(frame)) / 2);
  SetWindowPos(dialog, HWND(), static_cast<INT>(left), static_cast<INT>(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool MessageBoxDialog::OkAlone(HWND dialog) {
  bool okAlone = static_cast<bool>(GetDlgItem(dialog, IDOK));
  for (INT other = IDCANCEL; other <= IDNO; ++other) {
    okAlone = okAlone && !GetDlgItem(dialog, other);
  }
  return okAlone;
}

void MessageBoxDialog::Answer(HWND dialog, INT id) {
  if (id >= IDOK && id <= IDNO && GetDlgItem(dialog, id)) {
    EndDialog(dialog, id);
    return;
  }
  // Esc and Close mean Cancel, or OK when OK is all there is.
  if (id == IDCANCEL && OkAlone(dialog)) {
    EndDialog(dialog, IDOK);
  }
}

BOOL MessageBoxDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      Centre(dialog);
      LRESULT defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
      SendMessage(dialog, WM_NEXTDLGCTL, GetDlgItem(dialog, LOWORD(PackedValue(defaultId))).Value(),
                  TRUE);
      // Yes/No and Abort/Retry/Ignore must be answered: Close cannot take the box away.
      if (!GetDlgItem(dialog, IDCANCEL) && !OkAlone(dialog)) {
        DialogState::ForbidClose(dialog);
      }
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
  return answer > 0 ? answer : 0;
}

}  // namespace desk16
