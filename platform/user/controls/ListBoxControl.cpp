/*
 * Runs a list box from window messages. Handle takes the window's own messages and passes the rest
 * down through content, query and input handlers, ending at DefWindowProc. Changes to the items go
 * through ContentChanged, which refits the first row shown, the scroll bar and the painting, while
 * changes of selection go through Select, which scrolls, repaints and tells the parent. The parent
 * may destroy the list box while it hears a notice, so a false answer from Select or NotifyParent
 * means no member may be touched afterwards.
 */
#include "platform/user/controls/ListBoxControl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/api/dialog.h"
#include "platform/api/gdi.h"
#include "platform/user/controls/ControlInstances.h"
#include "platform/user/controls/ControlParent.h"
#include "platform/user/controls/DirectoryListReader.h"
#include "platform/user/controls/FocusRectangle.h"
#include "platform/user/controls/PathPattern.h"
#include "platform/user/controls/ScrollBarControl.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

// Index arguments are 16-bit; -1 means "none" or "the end".
size_t IndexArgument(WPARAM wParam) {
  // kEnd is larger than any count, so a plain range check against Count() also turns -1 away.
  return wParam == 0xFFFF ? ListBoxItems::kEnd : static_cast<size_t>(wParam);
}

RECT Rect(int left, int top, int right, int bottom) {
  return MakeRect(left, top, right, bottom);
}

}  // namespace

void ListBoxControl::Register(WindowClassRegistry& registry) {
  // Without CS_DBLCLKS the window would never receive WM_LBUTTONDBLCLK, and DoubleClick would not
  // run.
  ControlInstances<ListBoxControl>::Register(registry, CS_DBLCLKS);
}

LRESULT ListBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      Create();
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_GETDLGCODE:
      // Inside a dialog this keeps the arrow keys and typed characters coming here instead of
      // moving the focus between controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SIZE:
      ContentChanged();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      focused_ = message == WM_SETFOCUS;
      // focused_ is already updated here, so the repaint draws or leaves out the mark as it
      // should. The notice to the parent comes last because the control may be gone after it.
      InvalidateRow(FocusRow());
      NotifyParent(focused_ ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    case WM_SETREDRAW:
      redraw_ = wParam != 0;
      if (redraw_) {
        ContentChanged();
      }
      return 0;
    case WM_SETFONT:
      font_ = HFONT(wParam);
      // A new font changes the row height, so the measuring done at creation runs again; a scroll
      // bar that already exists is kept.
      Create();
      return 0;
    case WM_GETFONT:
      return font_.Value();
    case WM_VSCROLL:
      Scroll(wParam, static_cast<INT>(LOWORD(PackedValue(lParam))));
      return 0;
    default:
      return HandleContentMessage(message, wParam, lParam);
  }
}

LRESULT ListBoxControl::HandleContentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
      return AddString(PointerFromParameter<const char>(lParam));
    case LB_INSERTSTRING:
      return InsertString(wParam, PointerFromParameter<const char>(lParam));
    case LB_DELETESTRING:
      return DeleteString(wParam);
    case LB_RESETCONTENT:
      items_.Clear();
      selection_.reset();
      top_ = 0;
      ContentChanged();
      return LB_OKAY;
    case LB_DIR:
      return Directory(wParam, PointerFromParameter<const char>(lParam));
    case kAddItems: {
      auto* items = PointerFromParameter<std::vector<ListBoxItem>>(lParam);
      // The items are moved out, so the sender's vector is left empty.
      return items != nullptr ? AddItems(std::move(*items)) : LB_ERR;
    }
    default:
      return HandleQueryMessage(message, wParam, lParam);
  }
}

LRESULT ListBoxControl::HandleQueryMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  size_t index = IndexArgument(wParam);
  switch (message) {
    case LB_GETCOUNT:
      return static_cast<LRESULT>(items_.Count());
    case LB_GETCURSEL:
      return selection_ ? static_cast<LRESULT>(*selection_) : LB_ERR;
    case LB_SETCURSEL:
      if (index == ListBoxItems::kEnd) {
        // Clearing the selection answers LB_ERR although it succeeds, as the platform defines for
        // an index of -1.
        Select(std::nullopt, Notification::Quiet);
        return LB_ERR;
      }
      if (index >= items_.Count()) {
        return LB_ERR;
      }
      Select(index, Notification::Quiet);
      return static_cast<LRESULT>(index);
    case LB_GETTEXT:
      return GetText(wParam, PointerFromParameter<char>(lParam));
    case LB_GETTEXTLEN:
      return index < items_.Count() ? static_cast<LRESULT>(items_.At(index).text.size()) : LB_ERR;
    case LB_FINDSTRING:
      return FindString(wParam, PointerFromParameter<const char>(lParam));
    case LB_SELECTSTRING: {
      LRESULT found = FindString(wParam, PointerFromParameter<const char>(lParam));
      if (found != LB_ERR) {
        Select(static_cast<size_t>(found), Notification::Quiet);
      }
      return found;
    }
    case LB_GETTOPINDEX:
      return static_cast<LRESULT>(top_);
    case LB_SETTOPINDEX:
      if (index >= items_.Count()) {
        return LB_ERR;
      }
      SetTop(index);
      return LB_OKAY;
    case LB_GETITEMRECT:
      return ItemRect(index, PointerFromParameter<RECT>(lParam));
    case kGetItemKind:
      return index < items_.Count() ? static_cast<LRESULT>(items_.At(index).kind) : LB_ERR;
    default:
      return HandleInput(message, wParam, lParam);
  }
}

LRESULT ListBoxControl::HandleInput(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point = PointFromParameter(lParam);
  switch (message) {
    case WM_KEYDOWN:
      KeyDown(wParam);
      return 0;
    case WM_CHAR:
      Character(static_cast<unsigned char>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      ButtonDown(point);
      return 0;
    case WM_MOUSEMOVE:
      MouseMoved(point);
      return 0;
    case WM_LBUTTONUP:
      // Capture and timer are given back only when ButtonDown took them; a release without a drag
      // leaves both alone.
      if (dragging_) {
        dragging_ = false;
        KillTimer(window_, kAutoScrollTimer);
        ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClick(point);
      return 0;
    case WM_TIMER:
      if (wParam == kAutoScrollTimer) {
        AutoScroll();
      }
      return 0;
    default:
      return DefWindowProc(window_, message, wParam, lParam);
  }
}

LRESULT ListBoxControl::AddString(LPCSTR text) {
  if (text == nullptr) {
    return LB_ERR;
  }
  return Inserted(items_.Add(ListBoxItem{text}, IsSorted() ? Ordering::Sorted : Ordering::AsGiven));
}

// The index given decides the place even in a box with LBS_SORT; only AddString and AddItems sort.
LRESULT ListBoxControl::InsertString(WPARAM index, LPCSTR text) {
  std::optional<size_t> at;
  if (text != nullptr) {
    at = items_.Insert(IndexArgument(index), ListBoxItem{text});
  }
  return at ? Inserted(*at) : LB_ERR;
}

LRESULT ListBoxControl::Inserted(size_t index) {
  // An item that lands on the selected index pushes the selected one down: with 3 selected, an
  // insertion at 3 moves the selection to 4, while one at 4 leaves it.
  if (selection_ && index <= *selection_) {
    ++*selection_;
  }
  ContentChanged();
  return static_cast<LRESULT>(index);
}

LRESULT ListBoxControl::DeleteString(WPARAM index) {
  size_t at = IndexArgument(index);
  if (!items_.Remove(at)) {
    return LB_ERR;
  }
  // The index has to keep naming the same item: with 5 selected, deleting 3 makes it 4. Deleting
  // the selected item leaves no selection, and the parent is not told.
  if (selection_ && *selection_ == at) {
    selection_.reset();
  } else if (selection_ && *selection_ > at) {
    --*selection_;
  }
  ContentChanged();
  return static_cast<LRESULT>(items_.Count());
}

// Splits the path, reads the matching entries and adds them in one go. A failed read answers
// LB_ERR and leaves the items as they were; a listing with no entries answers LB_ERR too, since
// there is no last index to give.
LRESULT ListBoxControl::Directory(UINT attributes, LPCSTR pathPattern) {
  if (pathPattern == nullptr) {
    return LB_ERR;
  }
  PathPattern split = PathPattern::Split(pathPattern);
  auto listed =
      DirectoryListReader::Read(split.directory, WildcardPattern(split.pattern), attributes);
  if (!listed) {
    return LB_ERR;
  }
  return AddItems(std::move(*listed));
}

LRESULT ListBoxControl::AddItems(std::vector<ListBoxItem> items) {
  std::optional<size_t> last;
  if (IsSorted() && selection_) {
    // One at a time, so the selection follows its item.
    for (ListBoxItem& item : items) {
      size_t index = items_.Add(std::move(item), Ordering::Sorted);
      if (index <= *selection_) {
        ++*selection_;
      }
      if (last && index <= *last) {
        ++*last;
      }
      last = index;
    }
  } else {
    // Here the selection needs no adjusting: either there is none, or the items are appended after
    // it.
    last = items_.AddMany(std::move(items), IsSorted() ? Ordering::Sorted : Ordering::AsGiven);
  }
  ContentChanged();
  return last ? static_cast<LRESULT>(*last) : LB_ERR;
}

LRESULT ListBoxControl::FindString(WPARAM start, LPCSTR prefix) const {
  if (prefix == nullptr) {
    return LB_ERR;
  }
  std::optional<size_t> found = items_.FindPrefix(prefix, IndexArgument(start));
  return found ? static_cast<LRESULT>(*found) : LB_ERR;
}

LRESULT ListBoxControl::GetText(WPARAM index, char* buffer) const {
  // The platform's contract: the buffer holds LB_GETTEXTLEN bytes and a terminator.
  if (index >= items_.Count() || buffer == nullptr) {
    return LB_ERR;
  }
  const std::string& text = items_.At(index).text;
  // The extra byte copies the terminator, which the returned length leaves out.
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

void ListBoxControl::KeyDown(WPARAM virtualKey) {
  size_t count = items_.Count();
  if (count == 0) {
    return;
  }
  // A page is one row less than fits, so a row of the old view stays visible: with 7 rows and item
  // 10 selected, Page Down goes to 16 and Page Up to 4. A box one row high still moves by 1.
  size_t page = std::max<size_t>(VisibleRows() - 1, 1);
  size_t current = selection_.value_or(0);
  size_t target = current;
  switch (virtualKey) {
    case VK_UP:
      // With nothing selected, both Up and Down pick the first row rather than step from it.
      target = selection_ && current > 0 ? current - 1 : 0;
      break;
    case VK_DOWN:
      target = selection_ ? std::min(current + 1, count - 1) : 0;
      break;
    case VK_PRIOR:
      target = current > page ? current - page : 0;
      break;
    case VK_NEXT:
      target = std::min(current + page, count - 1);
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = count - 1;
      break;
    default:
      return;
  }
  Select(target, Notification::Notify);
}

void ListBoxControl::Character(unsigned char character) {
  // Drops control characters and the space, so Enter, Tab or Backspace never start a search.
  if (character <= ' ') {
    return;
  }
  std::string complete = assembler_.Take(character);
  if (complete.empty()) {
    return;
  }
  // Searching from after the selection lets a repeated key walk through the matches: in Ada, Alan,
  // Bob with Ada selected, "a" goes to Alan and a second "a" wraps back to Ada.
  std::optional<size_t> found =
      items_.FindPrefix(complete, selection_.value_or(ListBoxItems::kEnd));
  if (found) {
    Select(*found, Notification::Notify);
  }
}

// Takes the focus, selects the row and only then begins a drag. A press below the last item
// selects nothing but still starts one, so the pointer can be dragged onto the rows.
void ListBoxControl::ButtonDown(POINT point) {
  if (!focused_ && !ControlParent::TakeFocus(window_)) {
    return;
  }
  std::optional<size_t> row = RowAt(point.y);
  if (row && !Select(*row, Notification::Notify)) {
    return;
  }
  dragging_ = true;
  dragY_ = point.y;
  // Capture keeps mouse moves coming once the pointer leaves the window, and the timer keeps the
  // selection walking while the pointer is held still out there.
  SetCapture(window_);
  SetTimer(window_, kAutoScrollTimer, kAutoScrollMilliseconds, nullptr);
}

void ListBoxControl::MouseMoved(POINT point) {
  if (!dragging_) {
    return;
  }
  dragY_ = point.y;
  if (std::optional<size_t> row = RowAt(point.y)) {
    Select(*row, Notification::Notify);
    return;
  }
  AutoScroll();
}

void ListBoxControl::AutoScroll() {
  // Held above or below the rows, the selection walks on a row at a time.
  RECT client;
  GetClientRect(window_, &client);
  // The timer ticks during the whole drag, so ticks with the pointer inside the window's height
  // must do nothing.
  if (!dragging_ || items_.Count() == 0 || (dragY_ >= 0 && dragY_ < client.bottom)) {
    return;
  }
  // With no selection the walk sets out from the first row in view, not from the top of the list.
  size_t current = selection_.value_or(top_);
  if (dragY_ < 0) {
    Select(current > 0 ? current - 1 : 0, Notification::Notify);
  } else {
    Select(std::min(current + 1, items_.Count() - 1), Notification::Notify);
  }
}

void ListBoxControl::DoubleClick(POINT point) {
  std::optional<size_t> row = RowAt(point.y);
  if (!row) {
    return;
  }
  // A changed row is reported with LBN_SELCHANGE before LBN_DBLCLK, so the parent can read the new
  // selection in either. If the first notice destroyed the box, the second is not sent.
  if (Select(*row, Notification::Notify)) {
    NotifyParent(LBN_DBLCLK);
  }
}

// Moves the view only; the selection stays where it is, even out of sight. Upward steps are
// checked here because a size_t below zero would wrap, while downward ones rely on SetTop to stop
// at the last top.
void ListBoxControl::Scroll(UINT code, int position) {
  size_t page = VisibleRows();
  switch (code) {
    case SB_LINEUP:
      SetTop(top_ > 0 ? top_ - 1 : 0);
      break;
    case SB_LINEDOWN:
      SetTop(top_ + 1);
      break;
    case SB_PAGEUP:
      SetTop(top_ > page ? top_ - page : 0);
      break;
    case SB_PAGEDOWN:
      SetTop(top_ + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetTop(TopForBarPosition(position));
      break;
    case SB_TOP:
      SetTop(0);
      break;
    case SB_BOTTOM:
      SetTop(LastTop());
      break;
    default:
      break;
  }
}

bool ListBoxControl::Select(std::optional<size_t> index, Notification notification) {
  std::optional<size_t> previous = selection_;
  if (index) {
    size_t rows = VisibleRows();
    if (*index < top_) {
      SetTop(*index);
    } else if (*index >= top_ + rows) {
      // Scrolls just far enough to make the item the last whole row: with 10 rows, item 25 gives a
      // top of 16, showing 16 to 25.
      SetTop(*index - rows + 1);
    }
  }
  // Selecting the same row again still scrolls it into view but sends no LBN_SELCHANGE.
  if (previous == index) {
    return true;
  }
  selection_ = index;
  // Without a selection the focus mark sits on the first row, so that row changes too.
  InvalidateRow(previous.value_or(0));
  InvalidateRow(index.value_or(0));
  return notification == Notification::Notify ? NotifyParent(LBN_SELCHANGE) : true;
}

void ListBoxControl::ContentChanged() {
  // Deleting items or enlarging the window can leave top_ too far down, so it is clamped even
  // while redrawing is off.
  top_ = std::min(top_, LastTop());
  // A fill between WM_SETREDRAW off and on updates the bar and the rows once, at the end.
  if (!redraw_) {
    return;
  }
  UpdateScrollBar();
  InvalidateRect(window_, nullptr, TRUE);
}

void ListBoxControl::SetTop(size_t top) {
  // Every change of top_ made here stays within LastTop(), so callers may ask for any row.
  top = std::min(top, LastTop());
  if (top == top_) {
    return;
  }
  top_ = top;
  InvalidateRect(window_, nullptr, TRUE);
  if (barShown_) {
    SetScrollPos(window_, SB_VERT, BarPosition(), TRUE);
  }
}

void ListBoxControl::UpdateScrollBar() {
  if (!bar_) {
    return;
  }
  RECT client;
  GetClientRect(window_, &client);
  MoveWindow(bar_, client.right - SystemMetrics::kScrollBar, 0, SystemMetrics::kScrollBar,
             client.bottom, FALSE);
  bool needed = items_.Count() > VisibleRows();
  // barShown_ also narrows the rows through RowsWidth, so it must change together with the bar's
  // visibility.
  if (needed != barShown_) {
    barShown_ = needed;
    ShowWindow(bar_, needed ? SW_SHOWNA : SW_HIDE);
  }
  if (needed) {
    SetScrollRange(window_, SB_VERT, 0, static_cast<INT>(BarRange()), FALSE);
    SetScrollPos(window_, SB_VERT, BarPosition(), TRUE);
  }
}

size_t ListBoxControl::BarRange() const {
  return std::min(LastTop(), kLargestBarPosition);
}

INT ListBoxControl::BarPosition() const {
  size_t range = BarRange();
  size_t last = LastTop();
  // Scales only when there are more tops than positions: with 39990 as last top and a range of
  // 32767, top 20000 stands at 16387. An empty or fully visible list has both at 0 and so never
  // divides by zero.
  return static_cast<INT>(last == range ? top_ : top_ * range / last);
}

size_t ListBoxControl::TopForBarPosition(int position) const {
  size_t range = BarRange();
  size_t clamped = static_cast<size_t>(std::clamp<int>(position, 0, static_cast<int>(range)));
  // The reverse of BarPosition, rounding down as well, so a scaled round trip can lose a row:
  // position 16387 of that example gives top 19999.
  return range == LastTop() ? clamped : clamped * LastTop() / range;
}

bool ListBoxControl::NotifyParent(UINT code) {
  // Focus notices go out whatever the style; the others need LBS_NOTIFY. When nothing is sent the
  // answer is true, as the box cannot have been destroyed.
  bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS;
  if (always || (static_cast<DWORD>(GetWindowLong(window_, GWL_STYLE)) & LBS_NOTIFY) != 0) {
    return ControlParent::Notify(window_, code);
  }
  return true;
}

bool ListBoxControl::IsSorted() const {
  return (static_cast<DWORD>(GetWindowLong(window_, GWL_STYLE)) & LBS_SORT) != 0;
}

bool ListBoxControl::WantsScrollBar() const {
  return (static_cast<DWORD>(GetWindowLong(window_, GWL_STYLE)) & WS_VSCROLL) != 0;
}

void ListBoxControl::Create() {
  HDC dc = GetDC(window_);
  if (font_) {
    SelectObject(dc, font_);
  }
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  ReleaseDC(window_, dc);
  // VisibleRows and RowAt divide by this height, so it must never be 0.
  rowHeight_ = std::max<int>(metrics.tmHeight, 1);
  if (WantsScrollBar() && !bar_) {
    bar_ = CreateWindow(ScrollBarControl::kClassName, "", WS_CHILD | SBS_VERT, 0, 0,
                        SystemMetrics::kScrollBar, 0, window_,
                        ChildIdMenu(ScrollBarControl::kVerticalBarId), HINSTANCE(), nullptr);
  }
  ContentChanged();
}

void ListBoxControl::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  if (font_) {
    SelectObject(dc, font_);
  }
  RECT client;
  GetClientRect(window_, &client);
  int width = RowsWidth();
  int y = 0;
  // Only the rows in view: a box of ten thousand paints as fast as one of ten.
  for (size_t index = top_; index < items_.Count() && y < client.bottom; ++index) {
    PaintRow(dc, index, y, width);
    y += rowHeight_;
  }
  RECT below = Rect(0, y, width, client.bottom);
  FillRect(dc, &below, GetSysColorBrush(COLOR_WINDOW));
  EndPaint(window_, &paint);
}

void ListBoxControl::PaintRow(HDC dc, size_t index, int y, int width) const {
  bool selected = selection_ == index;
  RECT row = Rect(0, y, width, y + rowHeight_);
  FillRect(dc, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // Otherwise DrawText would fill the text's background over the highlight.
  SetBkMode(dc, TRANSPARENT);
  INT ink = selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
  SetTextColor(dc, GetSysColor(IsWindowEnabled(window_) ? ink : COLOR_GRAYTEXT));
  RECT text = row;
  text.left = ClampCoordinate(text.left + kTextIndent);
  const std::string& label = items_.At(index).text;
  // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
  DrawText(dc, label.c_str(), static_cast<INT>(label.size()), &text, DT_SINGLELINE | DT_NOPREFIX);
  if (focused_ && index == FocusRow()) {
    // Drawing inverts pixels, so it must come after the row has been filled afresh; over an old
    // mark it would erase it.
    FocusRectangle::Draw(dc, row);
  }
}

size_t ListBoxControl::FocusRow() const {
  return selection_.value_or(0);
}

void ListBoxControl::InvalidateRow(size_t index) {
  // The extra row is the one cut off at the bottom: a height of 100 with rows of 16 holds 6 whole
  // rows and 4 pixels of a seventh.
  if (index < top_ || index >= top_ + VisibleRows() + 1) {
    return;
  }
  int y = static_cast<int>(index - top_) * rowHeight_;
  RECT row = Rect(0, y, RowsWidth(), y + rowHeight_);
  InvalidateRect(window_, &row, TRUE);
}

LRESULT ListBoxControl::ItemRect(size_t index, RECT* rect) const {
  if (rect == nullptr || index >= items_.Count()) {
    return LB_ERR;
  }
  // Signed arithmetic lets rows above the view have negative tops: index 2 with top 5 and height
  // 16 gives -48.
  int y = (static_cast<int>(index) - static_cast<int>(top_)) * rowHeight_;
  *rect = Rect(0, y, RowsWidth(), y + rowHeight_);
  return LB_OKAY;
}

std::optional<size_t> ListBoxControl::RowAt(int y) const {
  RECT client;
  GetClientRect(window_, &client);
  if (y < 0 || y >= client.bottom) {
    return std::nullopt;
  }
  // A partly visible last row counts as hit; Select then scrolls it fully into view.
  size_t index = top_ + static_cast<size_t>(y / rowHeight_);
  return index < items_.Count() ? std::optional<size_t>(index) : std::nullopt;
}

size_t ListBoxControl::VisibleRows() const {
  RECT client;
  GetClientRect(window_, &client);
  // Counts whole rows, but at least one, so that page steps and scrolling work in a window lower
  // than a row.
  return static_cast<size_t>(std::max(client.bottom / rowHeight_, 1));
}

size_t ListBoxControl::LastTop() const {
  size_t rows = VisibleRows();
  return items_.Count() > rows ? items_.Count() - rows : 0;
}

int ListBoxControl::RowsWidth() const {
  RECT client;
  GetClientRect(window_, &client);
  return barShown_ ? client.right - SystemMetrics::kScrollBar : client.right;
}

}  // namespace desk16
