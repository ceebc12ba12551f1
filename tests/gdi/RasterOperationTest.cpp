#include "platform/gdi/RasterOperation.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/Screen.h"
#include "tests/gdi/GdiTestSupport.h"

namespace desk16 {
namespace {

// The index is the function evaluated on the operand columns P=F0, S=CC, D=AA.
TEST(RasterOperation, IndexIsTheFunctionOfTheTruthTableColumns) {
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

TEST(RasterOperation, EveryRowFunctionMatchesThePerPixelReference) {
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

// PatBlt with a colour pattern brush over random pixels, for every operation that uses no
// source; the pattern is aligned to the surface's corner.
TEST(RasterOperation, PatBltEvaluatesEverySourceFreeOperation) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  MemoryCanvas patternCanvas(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      patternCanvas.Pixels().Row(y)[x] = random() & kPixelMask;
    }
  }
  HBRUSH brush = CreatePatternBrush(patternCanvas.bitmap);
  MemoryCanvas canvas(21, 13);
  HBRUSH previous = SelectObject(canvas.hdc, brush);
  int checked = 0;
  for (int index = 0; index < 256; ++index) {
    DWORD rop = static_cast<DWORD>(index) << 16;
    if (UsesSource(static_cast<uint8_t>(index))) {
      EXPECT_FALSE(PatBlt(canvas.hdc, 0, 0, 21, 13, rop)) << "index " << index;
      continue;
    }
    Surface before(21, 13, PixelFormat::Colour);
    for (int y = 0; y < 13; ++y) {
      for (int x = 0; x < 21; ++x) {
        before.Row(y)[x] = canvas.Pixels().Row(y)[x] = random() & kPixelMask;
      }
    }
    ASSERT_TRUE(PatBlt(canvas.hdc, 2, 1, 17, 11, rop));
    for (int y = 0; y < 13; ++y) {
      for (int x = 0; x < 21; ++x) {
        bool inside = x >= 2 && x < 19 && y >= 1 && y < 12;
        uint32_t expected =
            inside ? EvaluateRop(index, patternCanvas.At(x % 8, y % 8), 0, before.Pixel(x, y)) &
                         kPixelMask
                   : before.Pixel(x, y);
        ASSERT_EQ(canvas.At(x, y), expected) << "index " << index << " at " << x << "," << y;
      }
    }
    ++checked;
  }
  EXPECT_EQ(checked, 16);
  SelectObject(canvas.hdc, previous);
  DeleteObject(brush);
}

// The note's shadow: the checkerboard with D AND P over a window's coloured background blackens
// every other pixel and keeps the rest, on the screen's grid wherever the window lies.
TEST(RasterOperation, CheckerboardShadowDarkensHalfThePixelsOnTheScreenGrid) {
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
TEST(RasterOperation, BrushOriginAppliesWhenAnUnrealizedBrushIsSelected) {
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
