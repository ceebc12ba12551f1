// Moving and sizing a window from its system menu, by keys and then the mouse, and by dragging:
// the window follows the pointer's way from the grab point, an outline shows where it goes, and
// the cursor shows the sizing direction.
#include "UserTestSupport.h"

#include "platform/user/windows/MoveSizeLoop.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

constexpr RECT kStart{90, 84, 390, 284};

class MoveSizeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    UseDisplay();
    window = MakeTopLevel("Moved", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kStart);
    Pump();
  }
  void FeedKey(UINT key) {
    display.Feed([key](InputSink& sink) {
      sink.KeyChanged(KeyEvent{key, 0x4D, true, KeyAction::Press, false, ""});
      sink.KeyChanged(KeyEvent{key, 0x4D, true, KeyAction::Release, false, ""});
    });
  }
  void FeedMove(POINT point) {
    display.Feed([point](InputSink& sink) { sink.MouseMoved(point); });
  }
  RECT WindowRect() const {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
  }
  static COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(HWND());
    COLORREF color = GetPixel(screen, static_cast<INT>(x), static_cast<INT>(y));
    ReleaseDC(HWND(), screen);
    return color;
  }

  HWND window;
};

struct TrackCase {
  const char* name;
  WPARAM command;
  std::vector<UINT> keysFirst;
  std::vector<POINT> pointer;
  struct {
    int left, top, right, bottom;
  } moved;  // how far each side went
};

// Far from the window, as a pointer left anywhere on the screen is: only its way counts.
TEST_F(MoveSizeTest, FromTheMenuThePointerMovesTheWindowByItsWayNotToWhereItIs) {
  constexpr int step = MoveSizeLoop::kKeyStep;
  const TrackCase cases[] = {
      {"move", SC_MOVE, {}, {{391, 319}, {393, 321}}, {2, 2, 2, 2}},
      {"move after a step",
       SC_MOVE,
       {VK_RIGHT},
       {{391, 319}, {396, 317}},
       {step + 5, -2, step + 5, -2}},
      {"size right", SC_SIZE, {VK_RIGHT}, {{500, 400}, {504, 401}}, {0, 0, 4, 0}},
      {"size right after a step",
       SC_SIZE,
       {VK_RIGHT, VK_RIGHT},
       {{600, 10}, {597, 10}},
       {0, 0, step - 3, 0}},
      {"size, the mouse picks the left",
       SC_SIZE,
       {},
       {{300, 200}, {290, 202}, {280, 200}},
       {-10, 0, 0, 0}},
      {"size, the mouse picks the bottom",
       SC_SIZE,
       {},
       {{300, 200}, {301, 210}, {301, 216}},
       {0, 0, 0, 6}},
  };
  for (const TrackCase& each : cases) {
    SCOPED_TRACE(each.name);
    SetWindowPos(window, HWND(), kStart.left, kStart.top, 300, 200, SWP_NOZORDER);
    for (UINT key : each.keysFirst) {
      FeedKey(key);
    }
    for (POINT point : each.pointer) {
      FeedMove(point);
    }
    FeedKey(VK_RETURN);
    SendMessage(window, WM_SYSCOMMAND, each.command, 0);
    RECT rect = WindowRect();
    EXPECT_EQ(rect.left, kStart.left + each.moved.left);
    EXPECT_EQ(rect.top, kStart.top + each.moved.top);
    EXPECT_EQ(rect.right, kStart.right + each.moved.right);
    EXPECT_EQ(rect.bottom, kStart.bottom + each.moved.bottom);
  }
}

// While moving, the window stays and an outline of inverted dots shows where it will go; Esc
// takes the outline away and leaves the window; Enter moves it once.
TEST_F(MoveSizeTest, AnOutlineShowsWhereTheWindowGoesAndItMovesOnceAtTheEnd) {
  // A point on the outline's top band after the window's way of (40, 30), outside the window.
  POINT onOutline{kStart.left + 100, kStart.bottom + 30 - 1};
  COLORREF before = ScreenPixel(onOutline.x, onOutline.y);
  COLORREF beside = ScreenPixel(onOutline.x + 1, onOutline.y);
  std::vector<COLORREF> during;
  RECT rectDuring{};
  for (UINT ending : {VK_ESCAPE, VK_RETURN}) {
    log.Clear();
    FeedMove({200, 200});
    FeedMove({240, 230});
    display.Feed([&](InputSink&) {
      during = {ScreenPixel(onOutline.x, onOutline.y), ScreenPixel(onOutline.x + 1, onOutline.y)};
      rectDuring = WindowRect();
    });
    FeedKey(ending);
    SendMessage(window, WM_SYSCOMMAND, SC_MOVE, 0);
    EXPECT_TRUE(SameRect(rectDuring, kStart)) << "the window waits for the end";
    EXPECT_NE(during[0] == before, during[1] == beside) << "every other pixel is inverted";
    EXPECT_EQ(ScreenPixel(onOutline.x, onOutline.y) == before, ending == VK_ESCAPE)
        << "the outline is gone, and so is the window after Enter";
  }
  EXPECT_EQ(WindowRect().left, kStart.left + 40);
  EXPECT_EQ(log.Matching(window, WM_MOVE).size(), 1u) << "one move, at the end";
}

// A display that can move the pointer has it put on the caption for Move and on the picked
// border for Size; the pointer's way is then counted from there.
TEST_F(MoveSizeTest, ThePointerIsPutOnTheCaptionOrOnThePickedBorder) {
  std::vector<POINT> moves;
  display.AllowPointerMoves(&moves);
  POINT caption{(kStart.left + kStart.right) / 2,
                kStart.top + SystemMetrics::kThickFrame + SystemMetrics::kCaptionBar / 2};
  FeedMove({static_cast<int16_t>(caption.x + 3), static_cast<int16_t>(caption.y + 4)});
  FeedKey(VK_RETURN);
  SendMessage(window, WM_SYSCOMMAND, SC_MOVE, 0);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].x, caption.x);
  EXPECT_EQ(moves[0].y, caption.y);
  EXPECT_EQ(WindowRect().left, kStart.left + 3);
  EXPECT_EQ(WindowRect().top, kStart.top + 4);

  moves.clear();
  FeedKey(VK_LEFT);
  FeedKey(VK_RETURN);
  SendMessage(window, WM_SYSCOMMAND, SC_SIZE, 0);
  ASSERT_EQ(moves.size(), 2u) << "the window's centre, then the left border";
  EXPECT_EQ(moves[1].x, kStart.left + 3);
  EXPECT_EQ(moves[1].y, (kStart.top + kStart.bottom) / 2 + 4);
}

TEST_F(MoveSizeTest, BordersCornersAndSizingShowTheSizingArrowOfTheirDirection) {
  struct Case {
    POINT point;
    CursorShape shape;
  };
  const Case cases[] = {
      {{kStart.left + 1, 180}, CursorShape::SizeWestEast},
      {{kStart.right - 2, 180}, CursorShape::SizeWestEast},
      {{200, kStart.top + 1}, CursorShape::SizeNorthSouth},
      {{200, kStart.bottom - 1}, CursorShape::SizeNorthSouth},
      {{kStart.left + 1, kStart.top + 1}, CursorShape::SizeNorthWestSouthEast},
      {{kStart.right - 1, kStart.bottom - 1}, CursorShape::SizeNorthWestSouthEast},
      {{kStart.right - 1, kStart.top + 1}, CursorShape::SizeNorthEastSouthWest},
      {{kStart.left + 1, kStart.bottom - 1}, CursorShape::SizeNorthEastSouthWest},
      {{200, 180}, CursorShape::Arrow},
  };
  for (const Case& each : cases) {
    WindowSystem::Current().input.MouseMoved(each.point);
    Pump();
    EXPECT_EQ(display.Cursor(), each.shape) << each.point.x << "," << each.point.y;
  }
  CursorShape sizing = CursorShape::Arrow;
  FeedKey(VK_DOWN);
  display.Feed([&](InputSink&) { sizing = display.Cursor(); });
  FeedKey(VK_ESCAPE);
  SendMessage(window, WM_SYSCOMMAND, SC_SIZE, 0);
  EXPECT_EQ(sizing, CursorShape::SizeNorthSouth);
}

}  // namespace
}  // namespace desk16
