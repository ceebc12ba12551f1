// A rectangle of pixels that device contexts draw on: the screen or a memory bitmap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/types.h"
#include "platform/gdi/DamageAccumulator.h"
#include "platform/gdi/PixelBuffer.h"

namespace desk16 {

enum class PixelFormat { Monochrome, Colour };
enum class DamageTracking { Off, On };

// Pixels are 32-bit 0x00RRGGBB, row after row. A monochrome surface holds only black (0) and
// white (0x00FFFFFF), so raster operations treat both formats alike, bit for bit. The screen's
// pixels may live in memory the display lends it (its window's own pixels), rows Stride()
// pixels apart, so that showing them needs no copy.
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

  uint32_t* Row(int y) { return Base() + static_cast<size_t>(y) * stride_; }
  const uint32_t* Row(int y) const { return Base() + static_cast<size_t>(y) * stride_; }
  uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
  const uint32_t* Pixels() const { return Base(); }
  int Stride() const { return stride_; }  // pixels from one row to the next

  // A new size and format, in memory of its own; every pixel becomes black.
  void Reset(int width, int height, PixelFormat format);

  // Draws into pixels (rows stride pixels apart, at least Width() wide, Height() rows) from now
  // on, with the picture carried over; its own memory is freed meanwhile. Only the screen, which
  // is never copied, borrows: a copy of a borrowing surface would draw into the same pixels.
  void Borrow(uint32_t* pixels, int stride);
  // Before lent pixels go: the picture moves back into memory of its own.
  void GiveBack();
  bool IsBorrowed() const { return lent_ != nullptr; }

  // Drawing calls this with each rectangle it changed (already clipped to the surface).
  void RecordDamage(const RECT& rect);
  std::vector<RECT> TakeDamage() { return damage_.Take(); }

 private:
  int width_;
  int height_;
  PixelFormat format_;
  DamageTracking tracking_;
  uint32_t* Base() { return lent_ != nullptr ? lent_ : pixels_.data(); }
  const uint32_t* Base() const { return lent_ != nullptr ? lent_ : pixels_.data(); }
  // Copies the picture into rows stride pixels apart at target.
  void CopyPicture(uint32_t* target, int stride) const;

  int stride_ = 0;
  PixelBuffer pixels_;
  uint32_t* lent_ = nullptr;
  DamageAccumulator damage_;
};

}  // namespace desk16
