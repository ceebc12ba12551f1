/*
 * Windows are painted through the message loop or directly through a device context, and the tests
 * then read single pixels back from the screen. Pump delivers the pending WM_PAINT messages,
 * handlers set on the shared log decide what colour a window paints, and the same log tells which
 * messages came and in what order. Together they check paint order, clipping, update regions,
 * erasing and the repainting of uncovered areas. A window class with its own shadowed frame serves
 * the cases where a child draws over what its parent has painted.
 */
#include "UserTestSupport.h"

#include "platform/gdi/Screen.h"

namespace desk16 {
namespace {

// A COLORREF keeps red in its lowest byte, whereas a screen pixel keeps it in bits 16 to 23, so
// the same red needs two constants.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr uint32_t kRedPixel = 0x00FF0000;
constexpr uint32_t kWhitePixel = 0x00FFFFFF;

// Takes screen coordinates and reads the screen itself, so the clipping of a window's context
// plays no part in the result.
uint32_t ScreenPixel(int x, int y) {
  return Screen().Pixel(x, y);
}

// The note's own frame: one pixel of frame at left and top, a 16-pixel shadow band and a pixel
// of frame at right and bottom, the shadow darkening whatever lies beneath in a checkerboard.
LRESULT ShadowedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // This class does not use the recording window procedure, so it has to log its own messages for
  // the tests to find them.
  MessageLog::Instance().Record(RecordedMessage{window, message, wParam, lParam});
  if (message == WM_NCCALCSIZE) {
    // The proposed window rectangle is changed in place into the client rectangle. A window of 148
    // by 54 loses 1 + 17 each way and keeps a client area of 130 by 36.
    RECT* rect = PointerFromParameter<RECT>(lParam);
    *rect = RECT{static_cast<int16_t>(rect->left + 1), static_cast<int16_t>(rect->top + 1),
                 static_cast<int16_t>(rect->right - 17), static_cast<int16_t>(rect->bottom - 17)};
    return 0;
  }
  if (message == WM_NCPAINT) {
    // Rows of a monochrome bitmap are padded to 16 bits, so eight rows of eight pixels take 16
    // bytes.
    static const BYTE rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                  0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH shadow = CreatePatternBrush(pattern);
    HDC dc = GetWindowDC(window);
    RECT rect;
    GetWindowRect(window, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    // The brush's origin is reset when it is next selected, so this has to come before
    // SelectObject. Without it the pattern could be out of step with the screen, and the pixel
    // test relies on that alignment.
    UnrealizeObject(shadow);
    HBRUSH previous = SelectObject(dc, shadow);
    // The operation combines the brush with the pixels already there, so the parent must have
    // painted before this frame is drawn. The two bands share the lower right corner, where a
    // second pass with the same pattern changes nothing more.
    PatBlt(dc, 16, height - 16, width - 16, 16, 0x00A000C9);
    PatBlt(dc, width - 16, 16, 16, height, 0x00A000C9);
    // The old brush goes back first, because a brush must not be deleted while it is selected into
    // a context.
    SelectObject(dc, previous);
    // The frame leaves out the shadow: for 148 by 54 it is 132 by 38, one pixel outside the client
    // area on every side.
    RECT frame{0, 0, static_cast<int16_t>(width - 16), static_cast<int16_t>(height - 16)};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    ReleaseDC(window, dc);
    DeleteObject(shadow);
    DeleteObject(pattern);
    return 0;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    // Nothing is drawn between the two calls, but they are still needed: BeginPaint has the
    // background erased and validates the update region, without which WM_PAINT would keep coming.
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    // Taking focus and capture while painting means that the next key or click goes to this
    // window, wherever the pointer is.
    SetFocus(window);
    SetCapture(window);
    return 0;
  }
  if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN) {
    ReleaseCapture();
    // The parent may destroy this window during the send, as the click test does, so the send
    // comes last and nothing after it uses the handle.
    SendMessage(GetParent(window), WM_USER + 1, wParam, lParam);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// Adds the shadowed class to the window fixture, along with helpers that paint red. Red differs
// from the white of the class background, so a pixel tells who drew it last.
class PaintingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    RegisterShadowed();
  }

  void RegisterShadowed() {
    WNDCLASS shadowed;
    shadowed.style = CS_HREDRAW | CS_VREDRAW;
    shadowed.lpfnWndProc = ShadowedProcedure;
    shadowed.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
    shadowed.lpszClassName = "Shadowed";
    ASSERT_NE(RegisterClass(&shadowed), 0);
  }

  // Windows of the recording class paint their client area red, except those in whitePainters.
  void PaintRed(HWND window) {
    // The handler gets WM_PAINT for every window of the recording class, so it passes on those for
    // other windows. It holds the handle by value because it runs long after PaintRed has
    // returned.
    log.OnMessage(WM_PAINT, [window](HWND target, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (target != window) {
        return DefWindowProc(target, WM_PAINT, wParam, lParam);
      }
      PAINTSTRUCT paint;
      // The context is clipped to the update region, so filling the whole client area changes only
      // the part that was invalid.
      HDC dc = BeginPaint(target, &paint);
      HBRUSH red = CreateSolidBrush(kRed);
      RECT client;
      GetClientRect(target, &client);
      FillRect(dc, &client, red);
      // The brush was only passed to FillRect and never selected, so it can go while the context
      // is still open.
      DeleteObject(red);
      EndPaint(target, &paint);
      return 0;
    });
  }

  // Draws red over the whole client area at once, through GetDC.
  static void FillClientRed(HWND window) {
    HBRUSH red = CreateSolidBrush(kRed);
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    FillRect(dc, &client, red);
    ReleaseDC(window, dc);
    DeleteObject(red);
  }

  // Finds the first place of the message among the paint and frame messages of all windows, which
  // lets two windows be compared in one order. A message that never came gives the length of the
  // list and so ranks behind all that did.
  size_t IndexOf(HWND window, UINT message) const {
    std::vector<std::pair<HWND, UINT>> all = log.All({WM_PAINT, WM_NCPAINT});
    for (size_t index = 0; index < all.size(); ++index) {
      if (all[index] == std::make_pair(window, message)) {
        return index;
      }
    }
    return all.size();
  }
};

TEST_F(PaintingTest, TheNotesShadowDarkensWhatItsParentPaintedBeneathIt) {
  HWND main = MakeTopLevel("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300});
  PaintRed(main);
  HWND note = CreateWindow("Shadowed", "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 10, 10, 148,
                           54, main, HMENU(), HINSTANCE(), nullptr);
  RECT client;
  GetClientRect(note, &client);
  EXPECT_EQ(client.right, 148 - 18);
  EXPECT_EQ(client.bottom, 54 - 18);
  // The second round invalidates only the parent. It does not clip its children, so its red covers
  // the note, which must then draw its frame and client area again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first paint" : "parent painted again");
    log.Clear();
    PaintRed(main);
    if (round == 1) {
      InvalidateRect(main, nullptr, TRUE);
    }
    Pump();
    EXPECT_LT(IndexOf(main, WM_PAINT), IndexOf(note, WM_NCPAINT))
        << "the parent paints first, then the child's frame over it";
    RECT noteRect;
    GetWindowRect(note, &noteRect);
    // Eight pixels up from the bottom is the middle of the 16-pixel shadow band.
    int bandY = noteRect.bottom - 8;
    int blacks = 0;
    // Eight neighbouring pixels span one full width of the pattern, so exactly four are dark
    // whichever column comes first. The start at 20 lies past the first 16 columns, where the
    // shadow has not begun.
    for (int x = noteRect.left + 20; x < noteRect.left + 28; ++x) {
      uint32_t pixel = ScreenPixel(x, bandY);
      // Row 0 of the pattern is AA: set bits (the background colour) leave the pixel alone.
      bool darkened = (x + bandY) % 2 == 1;
      EXPECT_EQ(pixel, darkened ? 0u : kRedPixel) << "x=" << x;
      blacks += pixel == 0 ? 1 : 0;
    }
    EXPECT_EQ(blacks, 4) << "half the band is see-through, aligned to the screen";
    EXPECT_EQ(ScreenPixel(noteRect.left + 5, noteRect.top + 5), kWhitePixel)
        << "the note's client area is erased with its class brush";
  }
}

TEST_F(PaintingTest, AClickOnTheMenuBarDismissesTheNoteAndItsParentRepaintsBeneath) {
  UseDisplay();
  // SetUp has registered the class once already. It is registered again after UseDisplay, and
  // RegisterShadowed insists that this succeeds.
  RegisterShadowed();
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_STRING, 101, "&File");
  HWND main = MakeTopLevel("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300}, bar);
  HWND note = CreateWindow("Shadowed", "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 10, 10, 148,
                           54, main, HMENU(), HINSTANCE(), nullptr);
  // This runs inside the note's own handling of the click, so the note is destroyed while its
  // window procedure is still active.
  log.OnMessage(WM_USER + 1, [&](HWND, WPARAM, LPARAM) -> LRESULT {
    DestroyWindow(note);
    return 0;
  });
  PaintRed(main);
  Pump();
  EXPECT_EQ(GetCapture(), note);
  EXPECT_EQ(GetFocus(), note);
  RECT noteRect;
  GetWindowRect(note, &noteRect);
  InputSink& input = WindowSystem::Current().input;
  // The point is over the main window's menu bar, but the note holds the capture and receives the
  // press in its place.
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, POINT{20, 30});
  input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, POINT{20, 30});
  PaintRed(main);
  Pump();
  EXPECT_FALSE(IsWindow(note));
  EXPECT_EQ(log.For(main, {WM_USER + 1}).size(), 1u);
  EXPECT_EQ(GetFocus(), main);
  EXPECT_EQ(GetCapture(), HWND());
  // The first point was in the note's client area and the second in its shadow, eight pixels in
  // from the lower right corner.
  for (POINT inside :
       {POINT{static_cast<int16_t>(noteRect.left + 5), static_cast<int16_t>(noteRect.top + 5)},
        POINT{static_cast<int16_t>(noteRect.right - 8),
              static_cast<int16_t>(noteRect.bottom - 8)}}) {
    EXPECT_EQ(ScreenPixel(inside.x, inside.y), kRedPixel) << "no trace of the note or its shadow";
  }
  EXPECT_TRUE(log.For(main, {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN}).empty())
      << "the press itself has no other effect";
}

TEST_F(PaintingTest, HidingLoweringOrMovingAWindowRepaintsWhatItUncovers) {
  // The windows overlap from 50 to 150, so the pixel at 100 belongs to whichever is on top, while
  // the one at 20 is the back window's alone.
  HWND back = MakeTopLevel("Back", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  HWND front = MakeTopLevel("Front", WS_POPUP | WS_VISIBLE, RECT{50, 50, 150, 150});
  PaintRed(back);
  Pump();
  EXPECT_EQ(ScreenPixel(20, 20), kRedPixel);
  EXPECT_EQ(ScreenPixel(100, 100), kWhitePixel) << "the front window covers the back one";
  SetWindowPos(front, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Pump();
  EXPECT_EQ(ScreenPixel(100, 100), kRedPixel) << "the back window now covers the front one";
  BringWindowToTop(front);
  Pump();
  EXPECT_EQ(ScreenPixel(100, 100), kWhitePixel);
  log.Clear();
  PaintRed(back);
  ShowWindow(front, SW_HIDE);
  Pump();
  EXPECT_EQ(log.For(back, {WM_PAINT}).size(), 1u);
  EXPECT_EQ(ScreenPixel(100, 100), kRedPixel);
  MoveWindow(back, 300, 0, 200, 200, TRUE);
  Pump();
  COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
  // GetSysColor returns a COLORREF, so red and blue change places to match the order of a screen
  // pixel.
  uint32_t desktopPixel = (static_cast<uint32_t>(GetRValue(desktop)) << 16) |
                          (static_cast<uint32_t>(GetGValue(desktop)) << 8) | GetBValue(desktop);
  EXPECT_EQ(ScreenPixel(20, 20), desktopPixel) << "the desktop repaints where the window was";
  EXPECT_EQ(ScreenPixel(320, 20), kRedPixel);
}

TEST_F(PaintingTest, ContextsAreClippedToWhatOfTheirWindowCanBeSeen) {
  HWND back = MakeTopLevel("Back", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  HWND child = MakeChild(back, 1, RECT{150, 150, 300, 300});
  MakeTopLevel("Front", WS_POPUP | WS_VISIBLE, RECT{50, 50, 100, 100});
  Pump();
  HBRUSH red = CreateSolidBrush(kRed);
  // The rectangle reaches far beyond both windows, so only the clipping of each context limits
  // what turns red.
  RECT everything{-1000, -1000, 1000, 1000};
  HDC dc = GetDC(child);
  FillRect(dc, &everything, red);
  ReleaseDC(child, dc);
  EXPECT_EQ(ScreenPixel(160, 160), kRedPixel);
  // The child covers 150 to 300 but its parent ends at 200, so 210 is inside the child and yet not
  // visible.
  EXPECT_NE(ScreenPixel(210, 210), kRedPixel) << "a child is clipped to its parent's client area";
  EXPECT_NE(ScreenPixel(140, 140), kRedPixel);
  dc = GetDC(back);
  FillRect(dc, &everything, red);
  ReleaseDC(back, dc);
  EXPECT_EQ(ScreenPixel(10, 10), kRedPixel);
  EXPECT_EQ(ScreenPixel(75, 75), kWhitePixel) << "the front window is not drawn over";
  DeleteObject(red);
}

TEST_F(PaintingTest, ClipChildrenKeepsAParentOffItsChildren) {
  HWND parent =
      MakeTopLevel("Parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 200, 200});
  MakeChild(parent, 1, RECT{10, 10, 60, 60});
  Pump();
  // The fill covers the child's area from 10 to 60 as well, so the pixel at 30 stays white only if
  // the context leaves the child out.
  FillClientRed(parent);
  EXPECT_EQ(ScreenPixel(100, 100), kRedPixel);
  EXPECT_EQ(ScreenPixel(30, 30), kWhitePixel);
}

TEST_F(PaintingTest, AParentPaintingOverAChildThatClipsItsChildrenRepaintsThemAll) {
  HWND top = MakeTopLevel("Top", WS_POPUP | WS_VISIBLE, RECT{0, 0, 300, 300});
  HWND child = MakeChild(top, 1, RECT{10, 10, 200, 200}, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
  // Within the top window the grandchild covers 20 to 60, so the pixel at 40 is its own and the
  // one at 100 is the child's.
  HWND grandchild = MakeChild(child, 2, RECT{10, 10, 50, 50});
  PaintRed(top);
  Pump();
  log.Clear();
  PaintRed(top);
  // Only the top window is invalidated. The repaint has to reach down two levels, although the
  // child keeps its own painting off the grandchild.
  InvalidateRect(top, nullptr, TRUE);
  Pump();
  EXPECT_EQ(log.For(child, {WM_PAINT}).size(), 1u);
  EXPECT_EQ(log.For(grandchild, {WM_PAINT}).size(), 1u);
  EXPECT_EQ(ScreenPixel(5, 5), kRedPixel);
  EXPECT_EQ(ScreenPixel(100, 100), kWhitePixel);
  EXPECT_EQ(ScreenPixel(40, 40), kWhitePixel) << "the grandchild is not left under the red";
}

TEST_F(PaintingTest, UpdateRegionsAccumulateAndValidateClearsThem) {
  HWND window = MakeTopLevel("Update", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  Pump();
  RECT update;
  EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
  RECT first{10, 10, 20, 20};
  RECT second{50, 40, 60, 70};
  InvalidateRect(window, &first, FALSE);
  InvalidateRect(window, &second, FALSE);
  // The result is the box around both rectangles, from 10, 10 to 60, 70. Once the first is
  // validated only the second is left, so the left edge moves to 50.
  EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
  EXPECT_EQ(update.left, 10);
  EXPECT_EQ(update.bottom, 70);
  ValidateRect(window, &first);
  EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
  EXPECT_EQ(update.left, 50);
  log.Clear();
  // UpdateWindow sends WM_PAINT straight to the window, so no Pump is needed.
  UpdateWindow(window);
  EXPECT_EQ(log.For(window, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT}))
      << "nothing asked for erasing";
  EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
}

TEST_F(PaintingTest, RectanglesReachingTheEndsOfSixteenBitsCoverTheWholeClientArea) {
  HWND window = MakeTopLevel("Far", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 300, 250});
  Pump();
  RECT client;
  GetClientRect(window, &client);
  // This rectangle is 65535 wide, more than a signed 16-bit number holds, and moving its right
  // edge by the window's position of 100 gives 32867, which would wrap to a negative number in 16
  // bits.
  RECT everything{-32768, -32768, 32767, 32767};
  InvalidateRect(window, &everything, FALSE);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
  EXPECT_EQ(update.left, 0);
  EXPECT_EQ(update.top, 0);
  EXPECT_EQ(update.right, client.right);
  EXPECT_EQ(update.bottom, client.bottom);
  ValidateRect(window, &everything);
  EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
}

TEST_F(PaintingTest, GetUpdateRectErasesOnlyWhatWaitsToBePainted) {
  HWND window = MakeTopLevel("Erase", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
  Pump();
  log.Clear();
  // The red shows where erasing happens: a white pixel afterwards was erased and a red one was
  // left alone.
  FillClientRed(window);
  RECT small{10, 10, 20, 20};
  InvalidateRect(window, &small, TRUE);
  RECT update;
  // Passing TRUE erases the update region at once but leaves it invalid, so a WM_PAINT still
  // follows, this time without an erase.
  EXPECT_TRUE(GetUpdateRect(window, &update, TRUE));
  EXPECT_EQ(log.For(window, {WM_ERASEBKGND}).size(), 1u);
  EXPECT_EQ(ScreenPixel(15, 15), kWhitePixel);
  EXPECT_EQ(ScreenPixel(100, 100), kRedPixel) << "what was not invalid keeps its pixels";
  log.Clear();
  Pump();
  EXPECT_EQ(log.For(window, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT}))
      << "the erase is done";
}

}  // namespace
}  // namespace desk16

namespace desk16 {
namespace {

TEST_F(WindowTest, AClassBrushIsNeverTakenForASystemColourIndex) {
  UseDisplay();
  // The first objects a program makes must not collide with COLOR_xxx + 1 backgrounds.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // A class background may also be a colour index plus one in place of a brush, so a handle no
  // greater than COLOR_COUNT could be mistaken for a colour.
  ASSERT_GT(red.Value(), COLOR_COUNT);
  WNDCLASS painted;
  painted.lpfnWndProc = DefWindowProc;
  painted.hbrBackground = red;
  painted.lpszClassName = "RedBackground";
  ASSERT_NE(RegisterClass(&painted), 0);
  HWND window = CreateWindow("RedBackground", "Red", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                             150, HWND(), HMENU(), HINSTANCE(), nullptr);
  Pump();
  POINT inside{20, 20};
  // Client coordinates become screen coordinates, because the pixel is read from the screen.
  ClientToScreen(window, &inside);
  EXPECT_EQ(Screen().Pixel(inside.x, inside.y), 0x00FF0000u);
  // The window goes before the brush, since it is erased with that brush for as long as it exists.
  DestroyWindow(window);
  DeleteObject(red);
}

}  // namespace
}  // namespace desk16
