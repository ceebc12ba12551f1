#include "platform/gdi/RasterOperation.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/RectMath.h"
#include "platform/gdi/Screen.h"
#include "tests/gdi/GdiTestSupport.h"

namespace desk16 {
namespace {

using RasterOperation = GdiTest;

// The index is the function evaluated on the operand columns P=F0, S=CC, D=AA.
TEST_F(RasterOperation, IndexIsTheFunctionOfTheTruthTableColumns) {
  for (int index = 0; index < 256; ++index) {
    EXPECT_EQ(EvaluateRop(static_cast<uint8_t>(index), 0xF0, 0xCC, 0xAA) & 0xFF, index);
  }
  EXPECT_EQ(RopIndex(0x00A000C9), 0xA0);
  EXPECT_FALSE(UsesSource(RopIndex(PATCOPY)));
  EXPECT_TRUE(UsesSource(RopIndex(SRCCOPY)));
  EXPECT_FALSE(UsesPattern(RopIndex(SRCCOPY)));
  EXPECT_FALSE(UsesDestination(RopIndex(PATCOPY)));
  EXPECT_TRUE(UsesDestination(RopIndex(DSTINVERT)));
}

TEST_F(RasterOperation, EveryRowFunctionMatchesThePerPixelReference) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  constexpr int kCount = 37;
  std::vector<uint32_t> pattern(kCount), source(kCount), destination(kCount);
  for (int index = 0; index < 256; ++index) {
    for (int i = 0; i < kCount; ++i) {
      pattern[i] = random() & kPixelMask;
      source[i] = random() & kPixelMask;
      destination[i] = random() & kPixelMask;
    }
    std::vector<uint32_t> result = destination;
    RopRowFor(static_cast<uint8_t>(index))(result.data(), pattern.data(), source.data(), kCount);
    for (int i = 0; i < kCount; ++i) {
      ASSERT_EQ(result[i], EvaluateRop(index, pattern[i], source[i], destination[i]) & kPixelMask)
          << "index " << index << " pixel " << i;
    }
  }
}

// PatBlt over random pixels for every operation that uses no source, with a colour pattern
// brush (aligned to the surface's corner) and with a solid one. The canvas is wider than the
// chunks rows are worked in, so the pattern must keep its phase across them.
TEST_F(RasterOperation, PatBltEvaluatesEverySourceFreeOperation) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  MemoryCanvas patternCanvas(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      patternCanvas.Pixels().Row(y)[x] = random() & kPixelMask;
    }
  }
  constexpr int kWidth = 300, kHeight = 13;
  // Wider than a chunk and ending mid-period; narrower than one period of the pattern.
  constexpr RECT kAreas[] = {{3, 1, 290, 12}, {5, 2, 10, 9}};
  const uint32_t solid = random() & kPixelMask;
  struct BrushCase {
    HBRUSH brush;
    std::function<uint32_t(int, int)> patternAt;
  };
  BrushCase brushes[] = {
      {CreatePatternBrush(patternCanvas.bitmap),
       [&](int x, int y) { return patternCanvas.At(x % 8, y % 8); }},
      {CreateSolidBrush(ColorFromPixel(solid)), [&](int, int) { return solid; }},
  };
  MemoryCanvas canvas(kWidth, kHeight);
  Surface before(kWidth, kHeight, PixelFormat::Colour);
  for (const BrushCase& brushCase : brushes) {
    HBRUSH previous = SelectObject(canvas.hdc, brushCase.brush);
    for (int index = 0; index < 256; ++index) {
      DWORD rop = static_cast<DWORD>(index) << 16;
      if (UsesSource(static_cast<uint8_t>(index))) {
        EXPECT_FALSE(PatBlt(canvas.hdc, 0, 0, kWidth, kHeight, rop)) << "index " << index;
        continue;
      }
      for (const RECT& area : kAreas) {
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            before.Row(y)[x] = canvas.Pixels().Row(y)[x] = random() & kPixelMask;
          }
        }
        ASSERT_TRUE(PatBlt(canvas.hdc, area.left, area.top, Width(area), Height(area), rop));
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            uint32_t expected = Contains(area, x, y) ? EvaluateRop(index, brushCase.patternAt(x, y),
                                                                   0, before.Pixel(x, y)) &
                                                           kPixelMask
                                                     : before.Pixel(x, y);
            ASSERT_EQ(canvas.At(x, y), expected)
                << "index " << index << " at " << x << "," << y << " width " << Width(area);
          }
        }
      }
    }
    SelectObject(canvas.hdc, previous);
    DeleteObject(brushCase.brush);
  }
}

// BitBlt over random pixels for all 256 operations, from an offset in a random source, with a
// pattern brush.
TEST_F(RasterOperation, BitBltEvaluatesEveryOperation) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  auto randomize = [&](Surface& surface) {
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        surface.Row(y)[x] = random() & kPixelMask;
      }
    }
  };
  MemoryCanvas patternCanvas(8, 8);
  randomize(patternCanvas.Pixels());
  HBRUSH brush = CreatePatternBrush(patternCanvas.bitmap);
  MemoryCanvas source(20, 12);
  randomize(source.Pixels());
  MemoryCanvas canvas(16, 10);
  HBRUSH previous = SelectObject(canvas.hdc, brush);
  Surface before(16, 10, PixelFormat::Colour);
  for (int index = 0; index < 256; ++index) {
    randomize(canvas.Pixels());
    before = canvas.Pixels();
    ASSERT_TRUE(BitBlt(canvas.hdc, 1, 2, 14, 7, source.hdc, 4, 3, static_cast<DWORD>(index) << 16));
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 16; ++x) {
        bool inside = x >= 1 && x < 15 && y >= 2 && y < 9;
        uint32_t expected = inside ? EvaluateRop(index, patternCanvas.At(x % 8, y % 8),
                                                 source.At(x + 3, y + 1), before.Pixel(x, y)) &
                                         kPixelMask
                                   : before.Pixel(x, y);
        ASSERT_EQ(canvas.At(x, y), expected) << "index " << index << " at " << x << "," << y;
      }
    }
  }
  SelectObject(canvas.hdc, previous);
  DeleteObject(brush);
}

// The note's shadow: the checkerboard with D AND P over a window's coloured background blackens
// every other pixel and keeps the rest, on the screen's grid wherever the window lies.
TEST_F(RasterOperation, CheckerboardShadowDarkensHalfThePixelsOnTheScreenGrid) {
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, kCheckerboardBits);
  HBRUSH shadow = CreatePatternBrush(bitmap);
  ASSERT_TRUE(DeleteObject(bitmap)) << "the brush keeps its own copy of the pattern";
  HDC hdc = CreateScreenDC();
  FindDeviceContext(hdc)->SetOrigin(13, 6);
  HBRUSH background = CreateSolidBrush(RGB(10, 200, 90));
  RECT area{0, 0, 40, 30};
  FillRect(hdc, &area, background);
  ASSERT_TRUE(UnrealizeObject(shadow));
  HBRUSH previous = SelectObject(hdc, shadow);
  PatBlt(hdc, 0, 0, 40, 30, 0x00A000C9);
  SelectObject(hdc, previous);
  for (int y = 6; y < 36; ++y) {
    for (int x = 13; x < 53; ++x) {
      uint32_t expected = (x + y) % 2 == 1 ? 0 : PixelFromColor(RGB(10, 200, 90));
      ASSERT_EQ(Screen().Pixel(x, y), expected) << "screen " << x << "," << y;
    }
  }
  DeleteDC(hdc);
  DeleteObject(shadow);
  DeleteObject(background);
}

// A brush keeps the alignment it took when first selected; SetBrushOrg moves it only for a
// brush unrealized and selected again, as the platform's brushes behaved.
TEST_F(RasterOperation, BrushOriginAppliesWhenAnUnrealizedBrushIsSelected) {
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, kCheckerboardBits);
  HBRUSH checkerboard = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  MemoryCanvas canvas(8, 1);
  auto firstPixelAfterPatCopy = [&] {
    PatBlt(canvas.hdc, 0, 0, 8, 1, PATCOPY);
    return canvas.At(0, 0);
  };
  HBRUSH previous = SelectObject(canvas.hdc, checkerboard);
  EXPECT_EQ(firstPixelAfterPatCopy(), Surface::kWhite) << "bit 1 at the origin: background";
  EXPECT_EQ(SetBrushOrg(canvas.hdc, 1, 0), MAKELONG(0, 0));
  EXPECT_EQ(firstPixelAfterPatCopy(), Surface::kWhite) << "still aligned as when selected";
  SelectObject(canvas.hdc, previous);
  UnrealizeObject(checkerboard);
  SelectObject(canvas.hdc, checkerboard);
  EXPECT_EQ(firstPixelAfterPatCopy(), Surface::kBlack) << "pattern moved one pixel right";
  EXPECT_EQ(GetBrushOrg(canvas.hdc), MAKELONG(1, 0));
  SelectObject(canvas.hdc, previous);
  DeleteObject(checkerboard);
}

}  // namespace
}  // namespace desk16
