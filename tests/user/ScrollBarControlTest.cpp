#include <vector>

#include "ControlTestSupport.h"
#include "platform/user/controls/ScrollBarControl.h"

namespace desk16 {
namespace {

constexpr UINT kBarId = 400;

class ScrollBarControlTest : public ControlTest {
 protected:
  // A horizontal bar 17 pixels high: arrows 17 wide at both ends of a 200-pixel bar.
  HWND MakeBar() {
    HWND bar = MakeControl("SCROLLBAR", SBS_HORZ, RECT{10, 10, 210, 27}, kBarId);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    return bar;
  }
  // The scroll codes the parent heard, each with the bar's handle in the high word.
  std::vector<UINT> Codes(HWND bar) {
    std::vector<UINT> codes;
    for (const RecordedMessage& message : log.Matching(parent, WM_HSCROLL)) {
      EXPECT_EQ(HIWORD(PackedValue(message.lParam)), bar.Value());
      codes.push_back(message.wParam);
    }
    return codes;
  }
  // The position travels in the low word of lParam, so only messages with the asked-for thumb code
  // are read.
  std::vector<INT> ThumbPositions(UINT code) {
    std::vector<INT> positions;
    for (const RecordedMessage& message : log.Matching(parent, WM_HSCROLL)) {
      if (message.wParam == code) {
        positions.push_back(static_cast<INT>(LOWORD(PackedValue(message.lParam))));
      }
    }
    return positions;
  }
};

TEST_F(ScrollBarControlTest, RangeAndPositionAreKeptWithinEachOther) {
  HWND bar = MakeBar();
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 4, TRUE), 0);
  // 40 lies past the maximum of 10, so 10 is stored, while the call returns the old position, 4.
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 40, TRUE), 4);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  // Narrowing the range to -5..5 also pulls the stored position from 10 down to 5.
  SetScrollRange(bar, SB_CTL, -5, 5, FALSE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
  INT minimum = 0;
  INT maximum = 0;
  GetScrollRange(bar, SB_CTL, &minimum, &maximum);
  EXPECT_EQ(minimum, -5);
  EXPECT_EQ(maximum, 5);
  // A window without a bar of its own has nothing to set.
  EXPECT_EQ(SetScrollPos(parent, SB_VERT, 3, TRUE), 0);
  EXPECT_EQ(GetScrollPos(parent, SB_HORZ), 0);
}

TEST_F(ScrollBarControlTest, MouseOnEachPartReportsItsCode) {
  HWND bar = MakeBar();
  SetScrollPos(bar, SB_CTL, 5, TRUE);
  struct Case {
    // Client x within the bar: 0..16 is the left arrow and 183..199 the right one, so 3 and 196
    // hit arrows, while 40 and 160 hit the track on either side of the thumb.
    int16_t x;
    std::vector<UINT> codes;
  };
  // With the position in the middle the thumb spans 92..108.
  const Case cases[] = {{3, {SB_LINEUP, SB_ENDSCROLL}},
                        {196, {SB_LINEDOWN, SB_ENDSCROLL}},
                        {40, {SB_PAGEUP, SB_ENDSCROLL}},
                        {160, {SB_PAGEDOWN, SB_ENDSCROLL}},
                        {100, {SB_THUMBPOSITION, SB_ENDSCROLL}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.x);
    log.Clear();
    Click(POINT{each.x, 8}, bar);
    EXPECT_EQ(Codes(bar), each.codes);
  }
}

TEST_F(ScrollBarControlTest, DraggingTheThumbTracksAndHoldingAnArrowRepeats) {
  HWND bar = MakeBar();
  log.Clear();
  Drag(POINT{25, 8}, POINT{200, 8}, bar);
  EXPECT_EQ(ThumbPositions(SB_THUMBTRACK), (std::vector<INT>{10}));
  EXPECT_EQ(ThumbPositions(SB_THUMBPOSITION), (std::vector<INT>{10}));
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);  // the parent moves it, not the bar

  log.Clear();
  POINT arrow{196, 8};
  ClientToScreen(bar, &arrow);
  InputRouter& input = WindowSystem::Current().input;
  input.MouseMoved(arrow);
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, arrow);
  Pump();
  display.Advance(ScrollBarControl::kFirstRepeatMilliseconds +
                  2 * ScrollBarControl::kRepeatMilliseconds);
  Pump();
  display.Advance(ScrollBarControl::kRepeatMilliseconds);
  Pump();
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, arrow);
  Pump();
  std::vector<UINT> codes = Codes(bar);
  EXPECT_EQ(codes, (std::vector<UINT>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(ScrollBarControlTest, KeysReportTheirCodes) {
  HWND bar = MakeBar();
  // Keys go to the focus window, so the bar must have the focus before any are pressed.
  SetFocus(bar);
  Pump();
  const std::pair<const char*, UINT> keys[] = {{"left", SB_LINEUP},   {"right", SB_LINEDOWN},
                                               {"pageup", SB_PAGEUP}, {"pagedown", SB_PAGEDOWN},
                                               {"home", SB_TOP},      {"end", SB_BOTTOM}};
  for (const auto& [key, code] : keys) {
    log.Clear();
    Press(key);
    EXPECT_EQ(Codes(bar), (std::vector<UINT>{code, SB_ENDSCROLL})) << key;
  }
}

// The arrows and the thumb are raised as the caption buttons are: white inside their top and left
// edges, dark grey inside their bottom and right, so the thumb stands out from the shaft.
TEST_F(ScrollBarControlTest, ArrowsAndThumbAreRaisedOverTheShaft) {
  HWND bar = MakeBar();
  Pump();
  auto colour = [&](int x, int y) {
    uint32_t value = PixelAt(bar, POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
               static_cast<BYTE>(value));
  };
  const int starts[] = {0, 17, 183};  // the left arrow, the thumb at 0, the right arrow
  for (int start : starts) {
    SCOPED_TRACE(start);
    EXPECT_EQ(colour(start, 8), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(colour(start + 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(colour(start + 1, 8), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(colour(start + 15, 8), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(colour(start + 8, 15), GetSysColor(COLOR_BTNSHADOW));
  }
  EXPECT_EQ(colour(100, 8), GetSysColor(COLOR_SCROLLBAR));
}

}  // namespace
}  // namespace desk16
