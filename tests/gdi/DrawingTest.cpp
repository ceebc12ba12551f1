/*
 * Draws through the GDI calls on small memory bitmaps and on the screen, then compares pixels,
 * return values and damage rectangles with values worked out in the tests. Calls go in through a
 * context handle in logical coordinates, while checks read the surface behind it directly, so a
 * drawing fault cannot hide behind a matching fault in GetPixel. The fixture's platform is built
 * before a test body and outlives its canvases and handles. Order matters at the end of a test: an
 * object is deselected before it is deleted, because DeleteObject refuses one that a context still
 * holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/DamageAccumulator.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/RectMath.h"
#include "platform/gdi/Screen.h"
#include "tests/gdi/GdiTestSupport.h"

namespace desk16 {
namespace {

using Drawing = GdiTest;

// Surface pixels hold red in the high byte, 0xRRGGBB, while RGB() puts red in the low byte.
// RGB(255, 0, 0) is therefore 0x0000FF as a COLORREF but 0xFF0000 when read back with At().
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;

TEST_F(Drawing, FrameRectDrawsOnePixelOnTheInnerEdge) {
  MemoryCanvas canvas(12, 10);
  canvas.Fill(kWhite);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT rect{2, 3, 9, 8};
  ASSERT_TRUE(FrameRect(canvas.hdc, &rect, red));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      bool inside = Contains(rect, x, y);
      // Right and bottom are exclusive: the rectangle 2,3,9,8 covers columns 2 to 8 and rows 3 to
      // 7, so the frame's far edges lie at x 8 and y 7.
      bool edge = inside && (x == 2 || x == 8 || y == 3 || y == 7);
      ASSERT_EQ(canvas.At(x, y), edge ? kRed : kWhite) << x << "," << y;
    }
  }
  DeleteObject(red);
}

// A window context: origin moved, visible region of two rectangles; nothing outside them or
// the surface changes, and everything inside does.
TEST_F(Drawing, ClipsToEveryRectangleOfTheVisibleRegionAndTheSurface) {
  MemoryCanvas canvas(30, 20);
  canvas.Fill(kWhite);
  DeviceContext& context = *FindDeviceContext(canvas.hdc);
  // The origin shifts only what the drawing calls are given: logical 0,0 lands on surface 5,4. The
  // visible region is in surface coordinates and does not move with it, which is why the check
  // below passes plain surface positions to Contains.
  context.SetOrigin(5, 4);
  Region visible(RECT{0, 0, 12, 8});
  // This part reaches to 40,30 on a surface of 30 by 20, so clipping to the region alone would
  // still write outside the pixels.
  visible.Union(RECT{14, 10, 40, 30});
  context.SetVisibleRegion(visible);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT everything{-10, -10, 100, 100};
  FillRect(canvas.hdc, &everything, red);
  SelectObject(canvas.hdc, ToPen(GetStockObject(BLACK_PEN)));
  MoveTo(canvas.hdc, -5, 20);
  LineTo(canvas.hdc, 40, 20);  // surface row 24 lies below the surface
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(canvas.At(x, y), visible.Contains(x, y) ? kRed : kWhite) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(canvas.hdc, 1, 1), RGB(255, 0, 0));
  // Logical 8,1 is surface 13,5: on the surface, but right of the first rectangle, which ends at
  // 12, and above the second, which starts at row 10.
  EXPECT_EQ(GetPixel(canvas.hdc, 8, 1), CLR_INVALID) << "outside the visible region";
  EXPECT_EQ(SetPixel(canvas.hdc, 8, 1, RGB(0, 0, 255)), CLR_INVALID);
  DeleteObject(red);
}

// Each SaveDC pushes a level and returns its number. RestoreDC takes such a number, or a negative
// count back from the top, and drops the level it restores together with those above it.
TEST_F(Drawing, SaveDCAndRestoreDCBringBackColoursModesAndObjects) {
  MemoryCanvas canvas(4, 4);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SetTextColor(canvas.hdc, RGB(1, 2, 3));
  INT first = SaveDC(canvas.hdc);
  SelectObject(canvas.hdc, red);
  SetTextColor(canvas.hdc, RGB(4, 5, 6));
  SetBkMode(canvas.hdc, TRANSPARENT);
  INT second = SaveDC(canvas.hdc);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  SetBkColor(canvas.hdc, RGB(7, 8, 9));
  EXPECT_FALSE(DeleteObject(red)) << "selected";
  // -1 means the latest level, here 2. The background colour changed after that save and returns
  // to white; the text colour was set before it and stays 4,5,6.
  ASSERT_TRUE(RestoreDC(canvas.hdc, -1));
  EXPECT_EQ(GetBkColor(canvas.hdc), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(canvas.hdc), RGB(4, 5, 6));
  ASSERT_TRUE(RestoreDC(canvas.hdc, first));
  EXPECT_EQ(GetTextColor(canvas.hdc), RGB(1, 2, 3));
  EXPECT_EQ(GetBkMode(canvas.hdc), OPAQUE);
  EXPECT_FALSE(RestoreDC(canvas.hdc, 1)) << "the levels above the restored one are gone";
  // The brush was selected after the first save, so level 1 holds the earlier brush. Once level 1
  // is back and level 2 is gone, nothing refers to the red one.
  EXPECT_TRUE(DeleteObject(red)) << "no state holds the brush any more";
  {
    // The guard restores the state when its scope ends, so the colour set inside the block does
    // not survive it.
    SavedDeviceContextState saved(*FindDeviceContext(canvas.hdc));
    SetTextColor(canvas.hdc, RGB(9, 9, 9));
  }
  EXPECT_EQ(GetTextColor(canvas.hdc), RGB(1, 2, 3));
}

// The bitmap is part of what SaveDC keeps: RestoreDC draws on the saved one again, and a bitmap
// that a saved state still holds stays selected until no state holds it.
TEST_F(Drawing, RestoreDCBringsBackTheSelectedBitmap) {
  MemoryCanvas canvas(4, 4);
  canvas.Fill(kWhite);
  HBITMAP other = CreateCompatibleBitmap(canvas.hdc, 2, 2);
  INT level = SaveDC(canvas.hdc);
  EXPECT_EQ(SelectObject(canvas.hdc, other), canvas.bitmap);
  EXPECT_FALSE(DeleteObject(canvas.bitmap)) << "the saved state holds it";
  MemoryCanvas elsewhere(1, 1);
  // A bitmap belongs to one context at a time, and being held only by a saved level counts as much
  // as being selected now.
  EXPECT_FALSE(SelectObject(elsewhere.hdc, canvas.bitmap)) << "still this context's";
  ASSERT_TRUE(RestoreDC(canvas.hdc, level));
  EXPECT_EQ(GetPixel(canvas.hdc, 3, 3), RGB(255, 255, 255)) << "drawing on the canvas again";
  EXPECT_TRUE(DeleteObject(other)) << "no state holds it any more";

  // Here one bitmap is held by the saved level and the other by the current state when the context
  // goes, without any RestoreDC; DeleteDC has to release both.
  HDC memory = CreateCompatibleDC(canvas.hdc);
  HBITMAP first = CreateCompatibleBitmap(canvas.hdc, 2, 2);
  HBITMAP second = CreateCompatibleBitmap(canvas.hdc, 2, 2);
  SelectObject(memory, first);
  SaveDC(memory);
  SelectObject(memory, second);
  DeleteDC(memory);
  EXPECT_TRUE(DeleteObject(first)) << "a deleted context holds no bitmap, saved or current";
  EXPECT_TRUE(DeleteObject(second));
}

// Contexts come and go in any order, after many made and deleted: a brush stays undeletable
// while any live context holds it, whichever value that context has, and not after.
TEST_F(Drawing, DeleteObjectFindsTheBrushInEveryLiveContextWhateverItsHandle) {
  for (int count = 0; count < 2000; ++count) {
    DeleteDC(CreateCompatibleDC(HDC()));
  }
  std::vector<HDC> contexts;
  std::vector<HBRUSH> brushes;
  for (int index = 0; index < 5; ++index) {
    contexts.push_back(CreateCompatibleDC(HDC()));
    brushes.push_back(CreateSolidBrush(RGB(index, 0, 0)));
    SelectObject(contexts.back(), brushes.back());
  }
  for (int index : {1, 4, 0, 3, 2}) {
    for (size_t each = 0; each < brushes.size(); ++each) {
      // An empty handle marks a context already deleted. In the first round all five brushes are
      // held and refuse; after context 1 goes, brush 1 is the one that can be deleted, and so on.
      bool held = contexts[each] != HDC();
      EXPECT_EQ(DeleteObject(brushes[each]), held ? FALSE : TRUE) << "brush " << each;
      if (!held) {
        // The replacement is never selected anywhere, so it can be deleted in each later round and
        // leaves a live handle for the final loop.
        brushes[each] = CreateSolidBrush(RGB(0, 0, 0));  // for the next round
      }
    }
    DeleteDC(contexts[static_cast<size_t>(index)]);
    contexts[static_cast<size_t>(index)] = HDC();
  }
  for (HBRUSH brush : brushes) {
    EXPECT_TRUE(DeleteObject(brush));
  }
}

TEST_F(Drawing, BitBltConvertsBetweenMonochromeAndColourThroughTheContextColours) {
  MemoryCanvas monochrome(8, 2, PixelFormat::Monochrome);
  HBITMAP pattern = CreateBitmap(8, 2, 1, 1, kCheckerboardBits);
  HBITMAP previous = SelectObject(monochrome.hdc, pattern);
  MemoryCanvas colour(8, 2);
  // Going from monochrome to colour, the destination context's colours decide, so they are set on
  // the colour canvas and not on the monochrome one.
  SetTextColor(colour.hdc, RGB(255, 0, 0));
  SetBkColor(colour.hdc, RGB(0, 0, 255));
  ASSERT_TRUE(BitBlt(colour.hdc, 0, 0, 8, 2, monochrome.hdc, 0, 0, SRCCOPY));
  // Row 0 is AA: set bits (white) take the background colour, clear bits the text colour.
  EXPECT_EQ(colour.At(0, 0), 0x0000FFu);
  EXPECT_EQ(colour.At(1, 0), kRed);
  // Row 1 is 0x55, whose highest bit is clear, so its first pixel takes the text colour where row
  // 0 took the background.
  EXPECT_EQ(colour.At(0, 1), kRed);

  // Back to monochrome: pixels of the source's background colour (blue) become white.
  MemoryCanvas back(8, 2, PixelFormat::Monochrome);
  // Red is a decoy. In this direction the source context's background colour decides; if the
  // destination's were used, the odd, red pixels would turn white instead of the even, blue ones.
  SetBkColor(back.hdc, RGB(255, 0, 0));
  ASSERT_TRUE(BitBlt(back.hdc, 0, 0, 8, 2, colour.hdc, 0, 0, SRCCOPY));
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(back.At(x, 0), x % 2 == 0 ? kWhite : 0u) << x;
  }
  // The canvas gets its own bitmap back first: the pattern cannot be deleted while selected.
  SelectObject(monochrome.hdc, previous);
  EXPECT_TRUE(DeleteObject(pattern));
}

TEST_F(Drawing, BitBltWithinOneSurfaceHandlesOverlap) {
  MemoryCanvas canvas(6, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      // Each pixel gets a different value, so a result tells which pixel it was copied from.
      canvas.Pixels().Row(y)[x] = y * 16 + x;
    }
  }
  // Copying down and to the right from the top row would read pixels already overwritten: 1,1 gets
  // the 0 of 0,0, then 2,2 gets that 0, until 5,5 is 0 too. The right value at 5,5 is that of 4,4,
  // which is 68.
  ASSERT_TRUE(BitBlt(canvas.hdc, 1, 1, 5, 5, canvas.hdc, 0, 0, SRCCOPY));
  EXPECT_EQ(canvas.At(5, 5), 4u * 16 + 4);
  EXPECT_EQ(canvas.At(1, 1), 0u);
  // The opposite direction, where copying from the bottom row up would smear instead. Pixel 4,4
  // now takes the 68 that the first copy left at 5,5.
  ASSERT_TRUE(BitBlt(canvas.hdc, 0, 0, 5, 5, canvas.hdc, 1, 1, SRCCOPY));
  EXPECT_EQ(canvas.At(0, 0), 0u);
  EXPECT_EQ(canvas.At(4, 4), 4u * 16 + 4);
}

// A source lying 65536 pixels away, beyond what 16-bit coordinates reach, is not mistaken for
// one that lies in place: nothing is copied.
TEST_F(Drawing, BitBltFromASourceFarOutsideSixteenBitCoordinatesCopiesNothing) {
  MemoryCanvas source(8, 8);
  source.Fill(kRed);
  FindDeviceContext(source.hdc)->SetOrigin(-32768, 0);
  MemoryCanvas canvas(8, 8);
  canvas.Fill(kWhite);
  // Source x -32768 plus the origin -32768 is -65536, which cut to 16 bits would be 0, exactly in
  // place. The call still answers TRUE, as having nothing to copy is no failure.
  ASSERT_TRUE(BitBlt(canvas.hdc, 0, 0, 8, 8, source.hdc, -32768, 0, SRCCOPY));
  for (int x = 0; x < 8; ++x) {
    ASSERT_EQ(canvas.At(x, 0), kWhite) << x;
  }
}

// Scrolling a window whose visible region is cut into pieces: every piece reads the pixels as
// they were before the call, whichever piece is copied first.
TEST_F(Drawing, BitBltWithinOneSurfaceReadsThePixelsFromBeforeTheCallInEveryClipRectangle) {
  struct Move {
    int dx, dy;
  };
  // Different directions make different pieces dangerous. With 0,2 the lower pieces read rows 2
  // and 3 for rows 4 and 5; if the top piece is copied first, those rows have already changed.
  for (Move move : {Move{0, 2}, Move{0, -2}, Move{2, 0}, Move{-2, 0}, Move{1, 1}}) {
    MemoryCanvas canvas(8, 8);
    Surface before(8, 8, PixelFormat::Colour);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        before.Row(y)[x] = canvas.Pixels().Row(y)[x] = y * 16 + x;
      }
    }
    Region visible(RECT{0, 0, 8, 4});
    visible.Union(RECT{0, 4, 4, 8});
    // The three rectangles together cover the whole surface, so the expected picture needs no test
    // for clipping.
    visible.Union(RECT{4, 4, 8, 8});
    FindDeviceContext(canvas.hdc)->SetVisibleRegion(visible);
    ASSERT_TRUE(BitBlt(canvas.hdc, move.dx, move.dy, 8, 8, canvas.hdc, 0, 0, SRCCOPY));
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // A destination pixel comes from its own position minus the move. Where that falls outside
        // the surface there is nothing to read and the pixel keeps its value: with 0,2 that is
        // rows 0 and 1.
        int fromX = x - move.dx, fromY = y - move.dy;
        bool copied = fromX >= 0 && fromX < 8 && fromY >= 0 && fromY < 8;
        ASSERT_EQ(canvas.At(x, y), copied ? before.Pixel(fromX, fromY) : before.Pixel(x, y))
            << "move " << move.dx << "," << move.dy << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(Drawing, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  MemoryCanvas canvas(8, 8);
  canvas.Fill(0x123456);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH previous = SelectObject(canvas.hdc, red);
  // The box covers columns 1 to 5 and rows 1 to 4. The context's initial black pen takes its
  // border, leaving columns 2 to 4 and rows 2 to 3 to the brush.
  ASSERT_TRUE(Rectangle(canvas.hdc, 1, 1, 6, 5));
  EXPECT_EQ(canvas.At(1, 1), 0u);
  EXPECT_EQ(canvas.At(5, 4), 0u) << "the outline ends inside right and bottom";
  EXPECT_EQ(canvas.At(6, 5), 0x123456u);
  EXPECT_EQ(canvas.At(2, 2), kRed);
  EXPECT_EQ(canvas.At(4, 3), kRed);
  SelectObject(canvas.hdc, previous);
  DeleteObject(red);
}

// Nothing to outline, whatever the pen: a dashed outline is no exception to the solid one.
TEST_F(Drawing, RectangleWithoutWidthOrHeightDrawsNothing) {
  MemoryCanvas canvas(12, 12);
  HPEN dashed = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
  HPEN previous = SelectObject(canvas.hdc, dashed);
  for (HPEN pen : {dashed, ToPen(GetStockObject(BLACK_PEN))}) {
    SelectObject(canvas.hdc, pen);
    canvas.Fill(kWhite);
    ASSERT_TRUE(Rectangle(canvas.hdc, 5, 2, 5, 10));
    ASSERT_TRUE(Rectangle(canvas.hdc, 2, 6, 10, 6));
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        ASSERT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
      }
    }
  }
  SelectObject(canvas.hdc, previous);
  DeleteObject(dashed);
}

TEST_F(Drawing, LineToLeavesOutItsLastPoint) {
  MemoryCanvas canvas(8, 8);
  canvas.Fill(kWhite);
  MoveTo(canvas.hdc, 1, 1);
  LineTo(canvas.hdc, 5, 5);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(canvas.At(i, i), i >= 1 && i < 5 ? 0u : kWhite) << i;
  }
  // MoveTo answers the previous position, x in the low word and y in the high word. The line moved
  // the position to its end point 5,5 although that pixel was not drawn.
  EXPECT_EQ(MoveTo(canvas.hdc, 0, 0), MAKELONG(5, 5));
}

TEST_F(Drawing, ObjectsRefuseDeletionWhileStockOrSelectedAndHandlesKeepTheirKind) {
  MemoryCanvas canvas(2, 2);
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_FALSE(UnrealizeObject(ToBrush(GetStockObject(GRAY_BRUSH))));
  EXPECT_FALSE(DeleteObject(canvas.bitmap)) << "selected into the canvas";
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  // The casts get a pen handle past the compiler as a brush, so the refusal has to come from the
  // kind of object found at run time.
  EXPECT_FALSE(SelectObject(canvas.hdc, ToBrush(ToObject(pen)))) << "a pen is not a brush";
  HPEN previous = ToPen(SelectObject(canvas.hdc, ToObject(pen)));
  EXPECT_EQ(previous, ToPen(GetStockObject(BLACK_PEN)));
  EXPECT_FALSE(DeleteObject(pen));
  SelectObject(canvas.hdc, previous);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "already gone";
  HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_FALSE(SelectObject(screen, canvas.bitmap)) << "bitmaps go into memory contexts only";
  EXPECT_FALSE(CreateDC("PRINTER", nullptr, nullptr, nullptr));
  HDC lowerCase = CreateDC("display", nullptr, nullptr, nullptr);
  EXPECT_TRUE(lowerCase) << "driver names are not case-sensitive";
  DeleteDC(lowerCase);
  DeleteDC(screen);
}

// Hatch lines take the brush colour; between them the background colour when opaque, and the
// destination stays as it was when transparent.
TEST_F(Drawing, HatchBrushesDrawTheirLinesAndHonourTheBackgroundMode) {
  MemoryCanvas canvas(16, 16);
  HBRUSH cross = CreateHatchBrush(HS_CROSS, RGB(255, 0, 0));
  SetBkColor(canvas.hdc, RGB(0, 0, 255));
  RECT rect{0, 0, 16, 16};
  for (INT mode : {OPAQUE, TRANSPARENT}) {
    canvas.Fill(kWhite);
    SetBkMode(canvas.hdc, mode);
    FillRect(canvas.hdc, &rect, cross);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // The hatch repeats every 8 pixels with its lines on the last column and row of each tile,
        // here at 7 and 15.
        bool line = x % 8 == 7 || y % 8 == 7;
        uint32_t gap = mode == OPAQUE ? 0x0000FFu : kWhite;
        ASSERT_EQ(canvas.At(x, y), line ? kRed : gap) << x << "," << y << " mode " << mode;
      }
    }
  }
  EXPECT_FALSE(CreateHatchBrush(9, RGB(0, 0, 0)));
  DeleteObject(cross);
}

TEST_F(Drawing, PensDrawDotsAndWideLines) {
  MemoryCanvas canvas(20, 9);
  canvas.Fill(kWhite);
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
  HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HPEN previous = SelectObject(canvas.hdc, dotted);
  SetBkMode(canvas.hdc, TRANSPARENT);
  MoveTo(canvas.hdc, 0, 1);
  LineTo(canvas.hdc, 12, 1);
  for (int x = 0; x < 12; ++x) {
    // The dotted pen draws three pixels and skips three: 0 to 2 and 6 to 8 are red, 3 to 5 and 9
    // to 11 are left alone.
    EXPECT_EQ(canvas.At(x, 1), (x / 3) % 2 == 0 ? kRed : kWhite) << x;
  }
  SelectObject(canvas.hdc, wide);
  MoveTo(canvas.hdc, 2, 5);
  LineTo(canvas.hdc, 10, 5);
  for (int y = 3; y < 8; ++y) {
    // A pen 3 wide is centred on the line, so one along row 5 covers rows 4 to 6. Column 5 is well
    // away from both ends, whose shape is not tested here.
    EXPECT_EQ(canvas.At(5, y), y >= 4 && y <= 6 ? 0u : kWhite) << y;
  }
  SelectObject(canvas.hdc, previous);
  DeleteObject(dotted);
  DeleteObject(wide);
}

// The note's bytes make a checkerboard whose first pixel is white, and come back as given.
TEST_F(Drawing, MonochromeBitmapRowsArePaddedToSixteenBits) {
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, kCheckerboardBits);
  // A reference into the bitmap itself, so it shows what SetBitmapBits changes later on. It must
  // not be used after DeleteObject.
  const Surface& pixels = ObjectTable::Current().FindBitmap(bitmap)->Pixels();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_EQ(pixels.Pixel(x, y), (x + y) % 2 == 0 ? kWhite : 0u) << x << "," << y;
    }
  }
  uint8_t bits[sizeof(kCheckerboardBits)] = {};
  // Each row of 8 pixels takes one byte of bits and one of padding, so 8 rows make 16 bytes.
  EXPECT_EQ(GetBitmapBits(bitmap, sizeof(bits), bits), 16);
  EXPECT_TRUE(std::equal(bits, bits + 16, kCheckerboardBits));
  const uint8_t inverted[] = {0x55, 0, 0xAA, 0};
  // Four bytes are two rows of two. Row 0 changes from AA to 55 and its first pixel turns black,
  // while row 2 keeps AA and its white first pixel.
  EXPECT_EQ(SetBitmapBits(bitmap, sizeof(inverted), inverted), 4) << "whole rows that fit";
  EXPECT_EQ(pixels.Pixel(0, 0), 0u);
  EXPECT_EQ(pixels.Pixel(0, 2), kWhite) << "rows beyond the bytes given stay";
  DeleteObject(bitmap);
}

TEST_F(Drawing, GetObjectDescribesABitmap) {
  HBITMAP bitmap = CreateBitmap(17, 3, 1, 1, nullptr);
  BITMAP description;
  ASSERT_EQ(GetObject(bitmap, sizeof(description), &description),
            static_cast<INT>(sizeof(description)));
  EXPECT_EQ(description.bmWidth, 17);
  EXPECT_EQ(description.bmHeight, 3);
  // 17 pixels need 3 bytes, and rounding up to whole 16-bit words makes 4.
  EXPECT_EQ(description.bmWidthBytes, 4) << "rows padded to 16 bits";
  EXPECT_EQ(description.bmBitsPixel, 1);
  EXPECT_EQ(GetObject(ToBitmap(GetStockObject(WHITE_BRUSH)), sizeof(description), &description), 0);
  EXPECT_FALSE(CreateBitmap(8, 8, 2, 4, nullptr)) << "only one plane";
  EXPECT_FALSE(CreateBitmap(32767, 32767, 1, 1, nullptr)) << "too large";
  EXPECT_FALSE(CreateBitmap(0, 8, 1, 1, nullptr));
  DeleteObject(bitmap);
}

TEST_F(Drawing, DamageAccumulatorDropsCoveredRectanglesAndCollapsesPastItsLimit) {
  DamageAccumulator damage;
  damage.Add(RECT{0, 0, 10, 10});
  damage.Add(RECT{2, 2, 5, 5});
  // An empty rectangle, with no width, adds nothing to the damage.
  damage.Add(RECT{0, 0, 0, 9});
  EXPECT_EQ(damage.Take().size(), 1u);
  // The same pair in the other order: the larger rectangle arriving second has to remove the
  // smaller one already stored. Take emptied the accumulator, so nothing is left from the first
  // round.
  damage.Add(RECT{2, 2, 5, 5});
  damage.Add(RECT{0, 0, 10, 10});
  EXPECT_EQ(damage.Take().size(), 1u);
  // One rectangle more than the limit, each 2 wide with a gap of 1, so none covers another.
  // Passing the limit merges them into one bounding box that ends where the last rectangle does.
  for (int i = 0; i <= static_cast<int>(DamageAccumulator::kMaxRects); ++i) {
    damage.Add(MakeRect(i * 3, 0, i * 3 + 2, 2));
  }
  std::vector<RECT> collapsed = damage.Take();
  ASSERT_EQ(collapsed.size(), 1u);
  EXPECT_EQ(collapsed[0].right, static_cast<int>(DamageAccumulator::kMaxRects) * 3 + 2);
  EXPECT_TRUE(damage.IsEmpty());
}

TEST_F(Drawing, ScreenDrawingRecordsClippedDamage) {
  // Throws away whatever damage is already recorded, so that the count below is that of the PatBlt
  // alone.
  TakeScreenDamage();
  HDC hdc = CreateScreenDC();
  // The blit would cover 630,470 to 680,520; only the part on the 640 by 480 screen may be
  // reported.
  FindDeviceContext(hdc)->SetOrigin(630, 470);
  PatBlt(hdc, 0, 0, 50, 50, BLACKNESS);
  std::vector<RECT> damage = TakeScreenDamage();
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0].left, 630);
  EXPECT_EQ(damage[0].top, 470);
  EXPECT_EQ(damage[0].right, 640);
  EXPECT_EQ(damage[0].bottom, 480);
  EXPECT_TRUE(TakeScreenDamage().empty());
  DeleteDC(hdc);
}

// Pixels a wider window lends hold more than a screen row; drawing keeps within the screen's
// part of each, and the picture goes back whole.
TEST_F(Drawing, OnBorrowedPixelsDrawingKeepsToTheScreensPartOfEachRow) {
  Surface& screen = Screen();
  const int stride = screen.Width() + 3;
  const uint32_t kPadding = 0x00ABCDEF;
  std::vector<uint32_t> lent(static_cast<size_t>(stride) * screen.Height(), kPadding);
  screen.Borrow(lent.data(), stride);
  HDC hdc = CreateScreenDC();
  PatBlt(hdc, 0, 0, screen.Width(), screen.Height(), WHITENESS);
  // Starts 20 pixels before the right edge, so glyphs running past it would show up in the padding
  // columns.
  TextOut(hdc, screen.Width() - 20, 5, "WWWW", 4);
  DeleteDC(hdc);
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = screen.Width(); x < stride; ++x) {
      ASSERT_EQ(lent[static_cast<size_t>(y) * stride + x], kPadding) << x << "," << y;
    }
  }
  EXPECT_EQ(lent[static_cast<size_t>(stride) * 479 + 639], Surface::kWhite);
  // Must come before the vector goes out of scope, since the screen draws straight into that
  // memory until then. The pixel check afterwards shows that the picture moved into the screen's
  // own storage.
  screen.GiveBack();
  EXPECT_FALSE(screen.IsBorrowed());
  EXPECT_EQ(screen.Pixel(639, 479), Surface::kWhite);
}

TEST_F(Drawing, SystemColoursFollowTheDefaultSchemeAndTheirBrushesFollowChanges) {
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  INT index = COLOR_BTNFACE;
  COLORREF green = RGB(0, 255, 0);
  SetSysColors(1, &index, &green);
  MemoryCanvas canvas(2, 2);
  RECT rect{0, 0, 2, 2};
  // The brush handle was fetched before the colour changed, and it paints the new green without
  // being fetched again.
  FillRect(canvas.hdc, &rect, face);
  EXPECT_EQ(canvas.At(1, 1), 0x00FF00u);
  EXPECT_FALSE(DeleteObject(face));
  COLORREF grey = RGB(192, 192, 192);
  SetSysColors(1, &index, &grey);
}

// Every handle value in use, as a program that leaks brushes ends up: the calls that need a new
// object of the system's own fail instead of crashing, and work again once handles are freed.
TEST_F(Drawing, WhenEveryObjectHandleIsInUseTheSystemsOwnObjectsFailCleanly) {
  std::vector<HBRUSH> leaked;
  // Brushes are made until the call returns an empty handle, which is how running out shows
  // itself.
  for (HBRUSH brush = CreateSolidBrush(0); brush; brush = CreateSolidBrush(0)) {
    leaked.push_back(brush);
  }
  ASSERT_FALSE(leaked.empty());
  EXPECT_FALSE(GetSysColorBrush(COLOR_SCROLLBAR));
  INT index = COLOR_INACTIVEBORDER;
  COLORREF colour = GetSysColor(index);
  // Sets the colour to the value it already has, so the scheme stays the same; the point is that
  // the call returns while no new object can be made.
  SetSysColors(1, &index, &colour);
  // Fails when the bitmap a memory context starts on was never made (this test on its own),
  // succeeds when an earlier one made it.
  DeleteDC(CreateCompatibleDC(HDC()));
  for (HBRUSH brush : leaked) {
    DeleteObject(brush);
  }
  // The same request that failed above now succeeds, so the earlier failure must not be remembered
  // as the answer.
  EXPECT_TRUE(GetSysColorBrush(COLOR_SCROLLBAR));
  HDC memory = CreateCompatibleDC(HDC());
  EXPECT_TRUE(memory);
  DeleteDC(memory);
}

}  // namespace
}  // namespace desk16
