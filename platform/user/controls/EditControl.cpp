/*
 * Turns window messages into edits of an EditText and draws the result. Handle passes what it does
 * not know to HandleEditMessage, then HandleTextMessage, and last DefWindowProc. Edits report an
 * EditResult to Changed, which redraws and notifies the parent, while plain caret moves just
 * restart the blink and refresh. Text positions are byte offsets, and scroll_ links them to pixels
 * in painting and in mouse hits alike. A notification may destroy the control, so no member is
 * touched after one unless the window is known to live on.
 */
#include "platform/user/controls/EditControl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/api/dialog.h"
#include "platform/api/gdi.h"
#include "platform/kernel/OutputBuffer.h"
#include "platform/user/controls/ControlInstances.h"
#include "platform/user/controls/ControlParent.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {
namespace {

Extend ExtendWhen(bool shift) {
  return shift ? Extend::Select : Extend::Move;
}

// GetKeyState sets the top bit of its 16-bit answer for a key that is down, which makes it
// negative.
bool KeyIsDown(INT virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

}  // namespace

void EditControl::Register(WindowClassRegistry& registry) {
  // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and so no word selection.
  ControlInstances<EditControl>::Register(registry, CS_DBLCLKS);
}

LRESULT EditControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      Create(PointerFromParameter<const CREATESTRUCT>(lParam));
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kCaretTimer);
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    // Tells the dialog that characters and arrow keys belong to this control, so arrows move the
    // caret instead of the focus.
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      FocusChanged(message == WM_SETFOCUS);
      return 0;
    case WM_TIMER:
      if (wParam == kCaretTimer) {
        Blink();
      }
      return 0;
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_CHAR:
      Character(static_cast<unsigned char>(wParam));
      return 0;
    case WM_SIZE:
      KeepCaretVisible();
      return 0;
    case WM_ENABLE:
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      // The font stays the sender's: it is selected for drawing and measuring but not deleted
      // here. The low word of lParam says whether to redraw at once.
      font_ = HFONT(wParam);
      if (LOWORD(PackedValue(lParam)) != 0) {
        Refresh();
      }
      return 0;
    case WM_GETFONT:
      return font_.Value();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return HandleMouse(message, wParam, lParam);
    default:
      return HandleEditMessage(message, wParam, lParam);
  }
}

LRESULT EditControl::HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_GETSEL:
      return MAKELRESULT(static_cast<WORD>(text_.SelectionStart()),
                         static_cast<WORD>(text_.SelectionEnd()));
    // The low word becomes the anchor and the high word the caret, so 5 and 2 select bytes 2 to 5
    // with the caret at 2.
    case EM_SETSEL:
      // 0xFFFF (-1) as either end means the end of the text.
      text_.SetSelection(LOWORD(PackedValue(lParam)), HIWORD(PackedValue(lParam)));
      Refresh();
      return TRUE;
    // ES_READONLY is not consulted here or in WM_SETTEXT: it holds back typing, deleting, cutting
    // and pasting, while the program can still replace text.
    case EM_REPLACESEL: {
      LPCSTR replacement = PointerFromParameter<const char>(lParam);
      Changed(text_.ReplaceSelection(replacement != nullptr ? replacement : ""));
      return 0;
    }
    case EM_LIMITTEXT:
      text_.SetLimit(wParam);
      return 0;
    case EM_GETRECT: {
      RECT* rect = PointerFromParameter<RECT>(lParam);
      if (rect != nullptr) {
        GetClientRect(window_, rect);
        *rect = Inset(*rect, kMargin, 0);
      }
      return 0;
    }
    // No undo history is kept, so the answer is that nothing can be undone.
    case EM_CANUNDO:
    case EM_UNDO:
    case WM_UNDO:
      return FALSE;
    default:
      return HandleTextMessage(message, wParam, lParam);
  }
}

LRESULT EditControl::HandleTextMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      LPCSTR replacement = PointerFromParameter<const char>(lParam);
      text_.SetText(replacement != nullptr ? replacement : "");
      scroll_ = 0;
      // Reported as a change even when the new text equals the old one, so the parent gets
      // EN_CHANGE for each WM_SETTEXT.
      Changed(EditResult::Changed);
      return TRUE;
    }
    case WM_GETTEXT:
      return static_cast<LRESULT>(
          OutputBuffer(PointerFromParameter<char>(lParam), wParam).Copy(text_.Text()));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(text_.Text().size());
    case WM_COPY:
      Copy();
      return 0;
    case WM_CUT:
      Cut();
      return 0;
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CLEAR:
      if (!IsReadOnly()) {
        Changed(text_.DeleteSelection());
      }
      return 0;
    default:
      return DefWindowProc(window_, message, wParam, lParam);
  }
}

// The initial text goes in without Changed, so the parent hears no EN_CHANGE while the control is
// being created.
void EditControl::Create(const CREATESTRUCT* create) {
  if (create != nullptr && create->lpszName != nullptr) {
    text_.SetText(create->lpszName);
  }
}

LRESULT EditControl::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point = PointFromParameter(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      // The window losing the focus may destroy this one.
      if (!focused_ && !ControlParent::TakeFocus(window_)) {
        return 0;
      }
      text_.MoveTo(PositionAt(point.x), ExtendWhen((wParam & MK_SHIFT) != 0));
      // Capture keeps the mouse moves coming when the pointer leaves the window, so a selection
      // can be dragged past its edge.
      SetCapture(window_);
      dragging_ = true;
      break;
    // dragging_ is not set here, so moving the mouse before the button is released does not
    // disturb the selected word.
    case WM_LBUTTONDBLCLK:
      text_.SelectWordAt(PositionAt(point.x));
      break;
    case WM_MOUSEMOVE:
      if (!dragging_) {
        return 0;
      }
      text_.MoveTo(PositionAt(point.x), Extend::Select);
      break;
    default:  // WM_LBUTTONUP
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
      }
      return 0;
  }
  RestartBlink();
  Refresh();
  return 0;
}

void EditControl::KeyDown(WPARAM virtualKey) {
  bool shift = KeyIsDown(VK_SHIFT);
  bool control = KeyIsDown(VK_CONTROL);
  Extend extend = ExtendWhen(shift);
  switch (virtualKey) {
    case VK_LEFT:
      control ? text_.MoveWordLeft(extend) : text_.MoveLeft(extend);
      break;
    case VK_RIGHT:
      control ? text_.MoveWordRight(extend) : text_.MoveRight(extend);
      break;
    case VK_HOME:
      text_.MoveHome(extend);
      break;
    case VK_END:
      text_.MoveEnd(extend);
      break;
    case VK_DELETE:
      // Shift+Delete is a cut and is tried first. ClipboardKey answers true even if the cut did
      // nothing, so the key never falls through to a plain delete.
      if (!ClipboardKey(virtualKey, shift, control) && !IsReadOnly()) {
        Changed(text_.DeleteForward());
      }
      // Returns instead of breaking, because Changed has already refreshed and the parent may have
      // destroyed the control.
      return;
    default:
      ClipboardKey(virtualKey, shift, control);
      return;
  }
  RestartBlink();
  Refresh();
}

bool EditControl::ClipboardKey(WPARAM virtualKey, bool shift, bool control) {
  // Ctrl is tested before Shift for Insert, so Ctrl+Shift+Insert copies. Letter keys have their
  // capital letter as key code, whatever the Shift state.
  if ((virtualKey == VK_INSERT && control) || (virtualKey == 'C' && control)) {
    Copy();
  } else if ((virtualKey == VK_INSERT && shift) || (virtualKey == 'V' && control)) {
    Paste();
  } else if ((virtualKey == VK_DELETE && shift) || (virtualKey == 'X' && control)) {
    Cut();
  } else {
    return false;
  }
  return true;
}

void EditControl::Character(unsigned char byte) {
  if (byte == '\b') {
    if (!IsReadOnly()) {
      Changed(text_.Backspace());
    }
    return;
  }
  // Control characters (Ctrl+C and the like) act through their keys, never as text.
  if (byte < 0x20 || byte == 0x7F) {
    return;
  }
  // An empty answer means this byte gives nothing to insert yet. Checking for read-only afterwards
  // makes the beep follow assembled characters instead of single bytes.
  std::string characters = assembler_.Take(byte);
  if (characters.empty()) {
    return;
  }
  if (IsReadOnly()) {
    MessageBeep(MB_OK);
    return;
  }
  Changed(text_.Type(characters));
}

void EditControl::Copy() {
  if (!text_.HasSelection() || !OpenClipboard(window_)) {
    return;
  }
  EmptyClipboard();
  // SelectedText is a view into the whole text with no terminator at its end, while CF_TEXT needs
  // one; the copy supplies it.
  std::string selected(text_.SelectedText());
  SetClipboardData(CF_TEXT, selected.c_str());
  CloseClipboard();
}

void EditControl::Cut() {
  if (IsReadOnly() || !text_.HasSelection()) {
    return;
  }
  // Taking the clipboard tells its previous owner, which may destroy this window.
  WindowReference self(window_);
  Copy();
  if (self.Alive()) {
    Changed(text_.DeleteSelection());
  }
}

void EditControl::Paste() {
  if (IsReadOnly() || !OpenClipboard(window_)) {
    return;
  }
  LPCSTR held = GetClipboardData(CF_TEXT);
  // Copied before CloseClipboard, since the pointer belongs to the clipboard and may not outlast
  // it. From "ab\r\ncd" the copy is then cut to "ab"; without a line break it stays whole.
  std::string pasted = held != nullptr ? held : "";
  CloseClipboard();
  // One line only: the text up to the first line break.
  pasted.erase(std::min(pasted.find_first_of("\r\n"), pasted.size()));
  // Text that begins with a line break leaves nothing to paste, and then the selection is kept
  // instead of being deleted.
  if (!pasted.empty()) {
    Changed(text_.ReplaceSelection(pasted));
  }
}

void EditControl::Changed(EditResult result) {
  if (result == EditResult::Refused) {
    MessageBeep(MB_OK);
  }
  RestartBlink();
  Refresh();
  // Refused goes on to EN_CHANGE as well, because ReplaceSelection gives that result after
  // inserting the part that fitted. If Notify answers false the method stops without touching the
  // control again.
  if (result == EditResult::Refused && !ControlParent::Notify(window_, EN_MAXTEXT)) {
    return;
  }
  if (result == EditResult::Unchanged) {
    return;
  }
  // The window's own text follows, so window dumps show what the edit holds.
  DefWindowProc(window_, WM_SETTEXT, 0, PointerParameter(const_cast<char*>(text_.Text().c_str())));
  // Last of all: the parent may destroy the control when it hears of the change.
  ControlParent::Notify(window_, EN_CHANGE);
}

// Reads the style on each call, so a change of ES_READONLY takes effect with the next key.
bool EditControl::IsReadOnly() const {
  return (static_cast<DWORD>(GetWindowLong(window_, GWL_STYLE)) & ES_READONLY) != 0;
}

void EditControl::FocusChanged(bool focused) {
  focused_ = focused;
  if (focused) {
    RestartBlink();
  } else {
    KillTimer(window_, kCaretTimer);
    caretShown_ = false;
    dragging_ = false;
  }
  // The selection is painted only while focused, so the whole control is redrawn, not just the
  // caret.
  InvalidateRect(window_, nullptr, TRUE);
  ControlParent::Notify(window_, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void EditControl::RestartBlink() {
  if (!focused_) {
    return;
  }
  caretShown_ = true;
  // Setting a timer that already runs starts its period again, so the caret stays solid for a full
  // 500 ms after each key or click.
  SetTimer(window_, kCaretTimer, kBlinkMilliseconds, nullptr);
}

void EditControl::Blink() {
  // A timer message still queued when the focus goes leaves the caret hidden, because focused_ is
  // already false.
  caretShown_ = focused_ && !caretShown_;
  InvalidateRect(window_, nullptr, TRUE);
}

// The order of drawing matters: background, text, selection, margins, caret. The margins cover
// text that has been scrolled out, and the caret comes last so that they cannot wipe it out at
// either edge.
void EditControl::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  if (font_) {
    SelectObject(dc, font_);
  }
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  int top = TextTop(dc);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(window_) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  const std::string& text = text_.Text();
  TextOut(dc, kMargin - scroll_, top, text.c_str(), static_cast<INT>(text.size()));
  if (text_.HasSelection() && focused_) {
    PaintSelection(dc, top);
  }
  // Text scrolled past either edge stays out of the margins.
  RECT margin = client;
  margin.right = ClampCoordinate(client.left + kMargin);
  FillRect(dc, &margin, GetSysColorBrush(COLOR_WINDOW));
  margin.right = client.right;
  margin.left = ClampCoordinate(client.right - kMargin);
  FillRect(dc, &margin, GetSysColorBrush(COLOR_WINDOW));
  if (focused_ && caretShown_) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    int x = kMargin - scroll_ + TextWidth(dc, text_.Caret());
    // Inverting the pixels keeps the caret visible on plain and highlighted background alike.
    PatBlt(dc, x, top, 1, metrics.tmHeight, DSTINVERT);
  }
  EndPaint(window_, &paint);
}

// Draws the selected part a second time over the text already there. It relies on Paint having set
// a transparent background, and leaves the highlight colour selected, which is fine as no text is
// drawn afterwards.
void EditControl::PaintSelection(HDC dc, int textTop) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  int start = kMargin - scroll_ + TextWidth(dc, text_.SelectionStart());
  int end = kMargin - scroll_ + TextWidth(dc, text_.SelectionEnd());
  RECT band = MakeRect(start, textTop, end, textTop + metrics.tmHeight);
  FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  std::string_view selected = text_.SelectedText();
  TextOut(dc, start, textTop, selected.data(), static_cast<INT>(selected.size()));
}

void EditControl::Refresh() {
  KeepCaretVisible();
  InvalidateRect(window_, nullptr, TRUE);
}

void EditControl::KeepCaretVisible() {
  HDC dc = MeasuringDC();
  int caret = TextWidth(dc, text_.Caret());
  int whole = TextWidth(dc, text_.Text().size());
  ReleaseDC(window_, dc);
  // A window narrower than its margins would give zero or less; 1 keeps the scrolling sums
  // meaningful.
  int visible = std::max(VisibleWidth(), 1);
  // The view jumps by a third of its width, so typing at the edge does not scroll every key.
  if (caret < scroll_) {
    scroll_ = std::max(0, caret - visible / 3);
  } else if (caret >= scroll_ + visible) {
    // With 90 visible pixels and the caret at 100 in a 300 pixel text, scroll_ becomes 100 - 90 +
    // 30 = 40. If the text ends at 100, the limit below lowers it to 11, which puts the caret on
    // the last visible pixel, 89; the + 1 there is the caret's own width.
    scroll_ = caret - visible + visible / 3;
  }
  // No empty room at the right while text is hidden at the left.
  scroll_ = std::max(0, std::min(scroll_, whole - visible + 1));
}

int EditControl::TextWidth(HDC dc, size_t length) const {
  if (length == 0) {
    return 0;
  }
  // GetTextExtent packs the width in the low word and the height in the high word. The length is
  // in bytes and should end on a character boundary.
  return LOWORD(GetTextExtent(dc, text_.Text().c_str(), static_cast<INT>(length)));
}

size_t EditControl::PositionAt(int x) const {
  // The character boundary nearest to x; widths grow with the prefix, so a binary search finds
  // it in a few measurements.
  const std::string& text = text_.Text();
  std::vector<size_t> boundaries{0};
  while (boundaries.back() < text.size()) {
    boundaries.push_back(text_.NextBoundary(boundaries.back()));
  }
  HDC dc = MeasuringDC();
  // The reverse of the painting formula, x = kMargin - scroll_ + width.
  int target = x - kMargin + scroll_;
  size_t low = 0;
  size_t high = boundaries.size() - 1;
  while (low < high) {
    // Rounding up is needed: with low 0 and high 1, rounding down would pick 0 again and never
    // end. For widths 0, 8, 16 and target 13 the search stops at 8.
    size_t middle = (low + high + 1) / 2;
    if (TextWidth(dc, boundaries[middle]) <= target) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  size_t position = low;
  if (low + 1 < boundaries.size()) {
    int before = TextWidth(dc, boundaries[low]);
    int after = TextWidth(dc, boundaries[low + 1]);
    // Target 13 is 5 past the 8 and 3 short of the 16, so the later boundary wins; a tie stays
    // with the earlier one.
    position = target - before > after - target ? low + 1 : low;
  }
  ReleaseDC(window_, dc);
  return boundaries[position];
}

int EditControl::TextTop(HDC dc) const {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  RECT client;
  GetClientRect(window_, &client);
  // Centres the line: a 16 pixel font in a 20 pixel client starts at 2. A font taller than the
  // client starts at 0, so its top is not cut off.
  return std::max(0, (client.bottom - client.top - metrics.tmHeight) / 2);
}

int EditControl::VisibleWidth() const {
  RECT client;
  GetClientRect(window_, &client);
  return client.right - client.left - 2 * kMargin;
}

// The caller must give the DC back with ReleaseDC. It selects the same font as Paint, otherwise
// the measured caret and click positions would not match the drawn text.
HDC EditControl::MeasuringDC() const {
  HDC dc = GetDC(window_);
  if (font_) {
    SelectObject(dc, font_);
  }
  return dc;
}

}  // namespace desk16
