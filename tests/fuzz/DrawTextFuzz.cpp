// Any text, format and rectangle drawn into a small memory bitmap: no crash, no write outside
// it, and measuring alone draws nothing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/TextLayout.h"

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 24;
constexpr uint32_t kBackground = 0x00123456;

// Input: two bytes of format, four signed bytes of rectangle, then the text.
struct Canvas {
  Canvas() {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    hdc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    DeleteDC(screen);
    previous = SelectObject(hdc, bitmap);
  }
  ~Canvas() {
    SelectObject(hdc, previous);
    DeleteDC(hdc);
    DeleteObject(bitmap);
  }
  desk16::Surface& Pixels() const {
    return desk16::ObjectTable::Current().FindBitmap(bitmap)->Pixels();
  }
  std::vector<uint32_t> Copy() const {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
      pixels.insert(pixels.end(), Pixels().Row(y), Pixels().Row(y) + kWidth);
    }
    return pixels;
  }

  HDC hdc;
  HBITMAP bitmap;
  HBITMAP previous;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) {
    return 0;
  }
  UINT format = static_cast<UINT>(data[0] | (data[1] << 8));
  auto coordinate = [&](size_t index) {
    return static_cast<INT>(static_cast<int8_t>(data[index]));
  };
  RECT rect = {coordinate(2), coordinate(3), coordinate(4), coordinate(5)};
  std::vector<char> text(data + 6, data + size);
  // A platform of its own for each input, so that none leaves state for the next.
  desk16::GdiPlatform platform;
  Canvas canvas;
  for (int y = 0; y < kHeight; ++y) {
    std::fill(canvas.Pixels().Row(y), canvas.Pixels().Row(y) + kWidth, kBackground);
  }
  std::vector<uint32_t> before = canvas.Copy();
  INT height = DrawText(canvas.hdc, text.data(), static_cast<INT>(text.size()), &rect, format);
  // With DT_TABSTOP the high byte counts characters per tab stop and holds no flags.
  bool measures = (desk16::TextLayout::EffectiveFormat(format) & DT_CALCRECT) != 0;
  if (height < 0 || (measures && canvas.Copy() != before)) {
    std::abort();
  }
  return 0;
}
