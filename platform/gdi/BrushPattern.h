// A brush made ready for one drawing call: 8x8 pixels in the destination's format, anchored to
// a point of the surface.
#pragma once

#include <array>
#include <cstdint>

namespace desk16 {

class BrushPattern {
 public:
  static constexpr int kSize = 8;

  BrushPattern() { drawn_.fill(1); }
  static BrushPattern Solid(uint32_t pixel);

  void SetPixel(int x, int y, uint32_t pixel) { pixels_[y * kSize + x] = pixel; }
  // Pixels left out are not drawn at all (a hatch brush in transparent mode).
  void LeaveOut(int x, int y);
  void SetOrigin(int x, int y);

  bool IsSolid() const { return solid_; }
  // The fewest rows after which the pattern repeats itself: 1, 2, 4 or 8.
  int RowPeriod() const;
  // The one pixel of a solid pattern.
  uint32_t SolidPixel() const { return pixels_[0]; }
  bool HasHoles() const { return holes_; }
  // Fills count pixels of the surface row y starting at column x.
  void ExpandRow(int x, int y, int count, uint32_t* pixels) const;
  void ExpandMask(int x, int y, int count, uint8_t* drawn) const;

 private:
  int Offset(int x, int y) const;

  std::array<uint32_t, kSize * kSize> pixels_{};
  std::array<uint8_t, kSize * kSize> drawn_{};
  int originX_ = 0;
  int originY_ = 0;
  bool solid_ = false;
  bool holes_ = false;
};

}  // namespace desk16
