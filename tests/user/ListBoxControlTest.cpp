/*
 * Exercises the list box through messages, keys and mouse input, and checks its selection,
 * scrolling, notifications and pixels. MakeList comes first in each test: it creates a list
 * exactly eight rows high, gives it the focus and measures the row height that Row and the pixel
 * checks use. The expected numbers follow from those eight rows, so a page moves the selection by
 * seven and the highest top index is the item count less eight.
 */
#include <string>
#include <vector>

#include "ControlTestSupport.h"
#include "platform/user/controls/ListBoxControl.h"
#include "platform/user/controls/ScrollBarControl.h"

namespace desk16 {
namespace {

constexpr UINT kListId = 200;

class ListBoxControlTest : public ControlTest {
 protected:
  // Eight rows of the system font, plus the border.
  HWND MakeList(DWORD style = LBS_STANDARD) {
    HDC dc = GetDC(parent);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    ReleaseDC(parent, dc);
    rowHeight = metrics.tmHeight;
    // The two extra pixels are the border's top and bottom lines. With rows of 16 the height is 12
    // + 128 - 10 = 130, which leaves 128 inside for eight whole rows.
    HWND list = MakeControl("LISTBOX", style,
                            RECT{10, 10, 160, static_cast<int16_t>(12 + 8 * rowHeight)}, kListId);
    SetFocus(list);
    Pump();
    return list;
  }
  static void Add(HWND list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      // SendMessage returns only when the list has handled the text, so a pointer into the string
      // is good for as long as it is needed.
      SendMessage(list, LB_ADDSTRING, 0, PointerParameter(const_cast<char*>(text.c_str())));
    }
  }
  static void AddNumbered(HWND list, int count) {
    for (int index = 0; index < count; ++index) {
      char text[16];
      // The leading zeros make alphabetical order the same as numerical order, so a sorted list
      // keeps each item at its own index.
      std::snprintf(text, sizeof text, "item%03d", index);
      Add(list, {text});
    }
  }
  static LRESULT Selection(HWND list) { return SendMessage(list, LB_GETCURSEL, 0, 0); }
  static LRESULT Top(HWND list) { return SendMessage(list, LB_GETTOPINDEX, 0, 0); }
  // The middle of a row in client coordinates, counted from the top of the view and not from the
  // first item. Row 2 with a height of 16 is at 2 * 16 + 8 = 40.
  POINT Row(int row) const {
    return POINT{20, static_cast<int16_t>(row * rowHeight + rowHeight / 2)};
  }
  int rowHeight = 16;
};

TEST_F(ListBoxControlTest, SortedAddsAndEditingMessagesKeepTheSelectionOnItsItem) {
  HWND list = MakeList();
  Add(list, {"pear", "Apple", "apple", "fig"});
  // Sorting ignores case, so "Apple" and "apple" rank as equal and stay in the order they were
  // added.
  EXPECT_EQ(ListTexts(list), (std::vector<std::string>{"Apple", "apple", "fig", "pear"}));
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
  Add(list, {"banana"});
  EXPECT_EQ(Selection(list), 3);  // still "fig"
  // The result is the number of items left. With one item gone above it, "fig" moves from 3 to 2
  // and the selection moves along.
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 4);
  EXPECT_EQ(Selection(list), 2);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 9, 0), LB_ERR);
  // 0xFFFF is -1, which starts the search at the top. The prefix matches without regard to case,
  // so "P" finds "pear".
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, 0xFFFF, PointerParameter(const_cast<char*>("P"))), 3);
  EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, 0xFFFF, PointerParameter(const_cast<char*>("b"))),
            1);
  EXPECT_EQ(Selection(list), 1);
  // Clearing the selection also returns LB_ERR, so this is success and not a refusal.
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 0xFFFF, 0), LB_ERR);
  EXPECT_EQ(Selection(list), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, PointerParameter(const_cast<char*>("zz"))), 0);
  EXPECT_EQ(ListTexts(list).front(), "zz");  // inserting does not sort
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 0, 0), LB_ERR);
}

TEST_F(ListBoxControlTest, KeysMoveTheSelectionAndNotify) {
  HWND list = MakeList();
  AddNumbered(list, 30);
  Add(list, {"apple", "avocado", "banana"});  // sorted before the numbered items
  log.Clear();
  struct Step {
    const char* chord;
    LRESULT selection;
  };
  // With 33 items End reaches 32. A page moves by seven, one less than the rows in view: 0, 7, 14
  // and back to 7. A letter looks for the next item that begins with it and wraps around, so from
  // 7 "a" finds 0, then 1, then 0 again.
  const Step steps[] = {{"down", 0},     {"down", 1},      {"end", 32},   {"up", 31}, {"home", 0},
                        {"pagedown", 7}, {"pagedown", 14}, {"pageup", 7}, {"a", 0},   {"a", 1},
                        {"a", 0},        {"b", 2},         {"i", 3}};
  // A letter arrives as its character, as a display hands it with the key.
  for (const Step& step : steps) {
    std::string chord = step.chord;
    chord.size() == 1 ? Type(chord) : Press(chord);
    EXPECT_EQ(Selection(list), step.selection) << step.chord;
  }
  // Every step changes the selection, so each one must notify exactly once.
  EXPECT_EQ(Notifications(kListId).size(), std::size(steps));
  EXPECT_EQ(Notifications(kListId).front(), LBN_SELCHANGE);
  EXPECT_EQ(SendMessage(list, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBoxControlTest, ClickDragAndDoubleClickSelect) {
  HWND list = MakeList();
  AddNumbered(list, 5);
  log.Clear();
  Click(Row(2), list);
  EXPECT_EQ(Selection(list), 2);
  Drag(Row(0), Row(3), list);
  EXPECT_EQ(Selection(list), 3);
  DoubleClick(Row(1), list);
  EXPECT_EQ(Selection(list), 1);
  std::vector<UINT> codes = Notifications(kListId);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.back(), LBN_DBLCLK);
  // Below the last item nothing is selected.
  Click(Row(7), list);
  // The click on empty space leaves the earlier selection in place.
  EXPECT_EQ(Selection(list), 1);
}

TEST_F(ListBoxControlTest, DraggedBelowTheRowsTheSelectionWalksOnAndScrolls) {
  HWND list = MakeList();
  AddNumbered(list, 20);
  // The router takes screen points, while Row gives client ones.
  POINT first = Row(0);
  ClientToScreen(list, &first);
  // Twelve rows down is well past the eight in view, so the pointer is outside the list.
  POINT below{first.x, static_cast<int16_t>(first.y + 12 * rowHeight)};
  InputRouter& input = WindowSystem::Current().input;
  input.MouseMoved(first);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, first);
  Pump();
  input.MouseMoved(below);
  Pump();
  // The move itself takes the selection one row on; the timer does the rest.
  EXPECT_EQ(Selection(list), 1);
  for (int tick = 0; tick < 9; ++tick) {
    display.Advance(ListBoxControl::kAutoScrollMilliseconds);
    Pump();
  }
  // One row for the move and one for each of the nine ticks. Row 10 is then the last of the eight
  // in view, which puts the top at 10 - 7 = 3.
  EXPECT_EQ(Selection(list), 10);
  EXPECT_EQ(Top(list), 3);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, below);
  display.Advance(10 * ListBoxControl::kAutoScrollMilliseconds);
  Pump();
  EXPECT_EQ(Selection(list), 10);  // released, it stops
}

TEST_F(ListBoxControlTest, WithoutNotifyTheParentHearsNoSelectionChanges) {
  // The style lacks both LBS_NOTIFY and LBS_SORT, so this list also keeps its items in the order
  // they were added.
  HWND list = MakeList(WS_BORDER | WS_VSCROLL);
  Add(list, {"b", "a"});
  EXPECT_EQ(ListTexts(list), (std::vector<std::string>{"b", "a"}));  // unsorted
  log.Clear();
  Press("down");
  DoubleClick(Row(1), list);
  EXPECT_EQ(Selection(list), 1);
  EXPECT_TRUE(Notifications(kListId).empty());
}

TEST_F(ListBoxControlTest, ScrollBarAppearsOnOverflowAndScrollsByArrowPageAndThumb) {
  HWND list = MakeList();
  AddNumbered(list, 8);
  HWND bar = GetDlgItem(list, ScrollBarControl::kVerticalBarId);
  ASSERT_TRUE(bar);
  // Eight items just fit, so there is nothing to scroll yet.
  EXPECT_FALSE(IsWindowVisible(bar));
  AddNumbered(list, 32);  // 40 items, 8 rows: the top goes from 0 to 32
  EXPECT_TRUE(IsWindowVisible(bar));
  INT minimum = -1;
  INT maximum = -1;
  GetScrollRange(list, SB_VERT, &minimum, &maximum);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 32);
  RECT barRect;
  GetClientRect(bar, &barRect);
  int16_t middle = static_cast<int16_t>(barRect.right / 2);
  // The arrow buttons are as long as the bar is wide.
  int16_t arrow = static_cast<int16_t>(barRect.right);
  Click(POINT{middle, static_cast<int16_t>(barRect.bottom - 2)}, bar);  // down arrow
  EXPECT_EQ(Top(list), 1);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 1);
  // Just above the down arrow and below the thumb, so the click pages by eight rows: 1 + 8 = 9.
  Click(POINT{middle, static_cast<int16_t>(barRect.bottom - arrow - 2)}, bar);  // page below
  EXPECT_EQ(Top(list), 9);
  Click(POINT{middle, 2}, bar);  // up arrow
  EXPECT_EQ(Top(list), 8);
  // The thumb dragged to the far end shows the last page.
  int thumb = arrow + 8 * (barRect.bottom - 3 * arrow) / 32 + arrow / 2;
  // The thumb is as long as an arrow, so it travels the bar's length less three arrows, and at
  // position 8 of 32 it has gone a quarter of that. With arrows of 16 and a bar of 128 its middle
  // is at 16 + 20 + 8 = 44.
  Drag(POINT{middle, static_cast<int16_t>(thumb)}, POINT{middle, barRect.bottom}, bar);
  EXPECT_EQ(Top(list), 32);
  // The keyboard brings the selection into view.
  Press("home");
  EXPECT_EQ(Top(list), 0);
  // Emptied, the bar goes away.
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(ListBoxControlTest, AFillWithRedrawOffShowsOnceRedrawIsOn) {
  HWND list = MakeList();
  HWND bar = GetDlgItem(list, ScrollBarControl::kVerticalBarId);
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  AddNumbered(list, 20);
  // Twenty items overflow the view, but the bar stays hidden until redraw is on again.
  EXPECT_FALSE(IsWindowVisible(bar));
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 20);  // the items are there all the same
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  EXPECT_TRUE(IsWindowVisible(bar));
  INT maximum = 0;
  GetScrollRange(list, SB_VERT, nullptr, &maximum);
  // 20 items less the 8 in view.
  EXPECT_EQ(maximum, 12);
}

TEST_F(ListBoxControlTest, MoreItemsThanBarPositionsStillScrollToTheEnd) {
  HWND list = MakeList(WS_BORDER | WS_VSCROLL);
  std::vector<ListBoxItem> items(40000, ListBoxItem{"name"});
  // One message adds the whole vector, instead of 40000 separate ones.
  SendMessage(list, ListBoxControl::kAddItems, 0, PointerParameter(&items));
  INT maximum = 0;
  GetScrollRange(list, SB_VERT, nullptr, &maximum);
  // The top can go to 39992, more than a 16-bit position holds. The bar stops at 0x7FFF and its
  // positions have to be scaled to rows, or the last items could not be reached.
  EXPECT_EQ(maximum, 0x7FFF);
  HWND bar = GetDlgItem(list, ScrollBarControl::kVerticalBarId);
  RECT barRect;
  GetClientRect(bar, &barRect);
  int16_t middle = static_cast<int16_t>(barRect.right / 2);
  // The middle of the thumb at position 0: one arrow length plus half a thumb. Measured from the
  // bottom, the same distance finds it at the far end.
  int16_t thumb = static_cast<int16_t>(barRect.right + barRect.right / 2);
  Drag(POINT{middle, thumb}, POINT{middle, barRect.bottom}, bar);
  EXPECT_EQ(Top(list), 40000 - 8);
  Drag(POINT{middle, static_cast<int16_t>(barRect.bottom - thumb)}, POINT{middle, 0}, bar);
  EXPECT_EQ(Top(list), 0);
}

TEST_F(ListBoxControlTest, TheSelectedRowIsHighlightedAndOnlyRowsInViewPaint) {
  HWND list = MakeList();
  AddNumbered(list, 3);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  Pump();
  auto colour = [&](POINT point) {
    // The pixel has red in its third byte and blue in its lowest, the reverse of a COLORREF, so it
    // is rebuilt before comparing it with a system colour.
    uint32_t value = PixelAt(list, point);
    return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
               static_cast<BYTE>(value));
  };
  // Just left of where the text starts, and x = 100 is meant to be right of it, so no letter's
  // pixels get into the comparison.
  POINT selectedRowEdge{static_cast<int16_t>(ListBoxControl::kTextIndent - 1),
                        static_cast<int16_t>(rowHeight + rowHeight / 2)};
  POINT otherRowEdge{selectedRowEdge.x, static_cast<int16_t>(rowHeight / 2)};
  EXPECT_EQ(colour(POINT{100, selectedRowEdge.y}), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(colour(otherRowEdge), GetSysColor(COLOR_WINDOW));
  Press("down");
  EXPECT_EQ(colour(POINT{100, selectedRowEdge.y}), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(colour(POINT{100, static_cast<int16_t>(2 * rowHeight + 2)}),
            GetSysColor(COLOR_HIGHLIGHT));
}

// A keyboard user must see where the focus is: with nothing selected yet the focused list marks
// its first row, and the mark follows the selection and goes with the focus. The mark is the
// dotted focus rectangle of buttons: of two pixels one above the other on its left side, one
// differs from the row's own colour and the other does not.
TEST_F(ListBoxControlTest, TheFocusedListMarksTheRowTheKeysStartFrom) {
  HWND list = MakeList();
  AddNumbered(list, 3);
  Pump();
  auto marked = [&](int row) {
    // The mark is looked for at x = 0 and compared with x = 1 beside it, so the check works for
    // highlighted and plain rows alike.
    auto y = static_cast<int16_t>(row * rowHeight + rowHeight / 2);
    uint32_t rowColour = PixelAt(list, POINT{1, y});
    bool upper = PixelAt(list, POINT{0, y}) != rowColour;
    bool lower = PixelAt(list, POINT{0, static_cast<int16_t>(y + 1)}) != rowColour;
    EXPECT_FALSE(upper && lower) << "row " << row << " is marked by a solid line";
    // True for a dotted line only: a row without a mark has neither pixel set, and a solid line
    // has both.
    return upper != lower;
  };
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  SendMessage(list, LB_SETCURSEL, 1, 0);
  Pump();
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(1));
  SendMessage(list, LB_SETCURSEL, 0xFFFF, 0);
  Pump();
  // With the selection cleared the mark goes back to the first row and does not stay where the
  // selection was.
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  SetFocus(parent);
  Pump();
  EXPECT_FALSE(marked(0));
}

}  // namespace
}  // namespace desk16
