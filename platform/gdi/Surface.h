// A rectangle of pixels that device contexts draw on: the screen or a memory bitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/types.h"
#include "platform/gdi/DamageAccumulator.h"

namespace desk16 {

enum class PixelFormat { Monochrome, Colour };
enum class DamageTracking { Off, On };

// Pixels are 32-bit 0x00RRGGBB, row after row. A monochrome surface holds only black (0) and
// white (0x00FFFFFF), so raster operations treat both formats alike, bit for bit.
class Surface {
 public:
  static constexpr uint32_t kBlack = 0x00000000;
  static constexpr uint32_t kWhite = 0x00FFFFFF;

  Surface(int width, int height, PixelFormat format, DamageTracking tracking = DamageTracking::Off);

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  bool IsMonochrome() const { return format_ == PixelFormat::Monochrome; }
  RECT Bounds() const;

  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
  const uint32_t* Pixels() const { return pixels_.data(); }

  // A new size and format; every pixel becomes black.
  void Reset(int width, int height, PixelFormat format);

  // Drawing calls this with each rectangle it changed (already clipped to the surface).
  void RecordDamage(const RECT& rect);
  std::vector<RECT> TakeDamage() { return damage_.Take(); }

 private:
  int width_;
  int height_;
  PixelFormat format_;
  DamageTracking tracking_;
  std::vector<uint32_t> pixels_;
  DamageAccumulator damage_;
};

}  // namespace desk16
