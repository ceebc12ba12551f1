// A fresh platform per graphics test, a small colour memory bitmap to draw on, and pixel access
// through the context.
#pragma once

#include <gtest/gtest.h>

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/ObjectTable.h"

namespace desk16 {

// Nothing one test draws or creates reaches the next.
class GdiTest : public testing::Test {
 protected:
  GdiPlatform platform;
};

class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height, PixelFormat format = PixelFormat::Colour) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    hdc = CreateCompatibleDC(screen);
    bitmap = format == PixelFormat::Colour ? CreateCompatibleBitmap(screen, width, height)
                                           : CreateBitmap(width, height, 1, 1, nullptr);
    DeleteDC(screen);
    previous = SelectObject(hdc, bitmap);
  }
  ~MemoryCanvas() {
    SelectObject(hdc, previous);
    DeleteDC(hdc);
    DeleteObject(bitmap);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  Surface& Pixels() const { return ObjectTable::Current().FindBitmap(bitmap)->Pixels(); }
  uint32_t At(int x, int y) const { return Pixels().Pixel(x, y); }
  void Fill(uint32_t pixel) const {
    for (int y = 0; y < Pixels().Height(); ++y) {
      std::fill(Pixels().Row(y), Pixels().Row(y) + Pixels().Width(), pixel);
    }
  }

  HDC hdc;
  HBITMAP bitmap;
  HBITMAP previous;
};

// The platform's checkerboard, as the popup note passes it: rows padded to 16 bits.
inline constexpr uint8_t kCheckerboardBits[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                                0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};

}  // namespace desk16
