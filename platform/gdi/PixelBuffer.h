// Memory for a surface's pixels, all black (zero) to begin with. It comes zeroed from the C
// allocator, so the pages of a large buffer take no memory until something is drawn on them:
// a screen that is about to move into pixels the display lends never costs its own copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace desk16 {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(size_t count);
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

  uint32_t* data() { return pixels_.get(); }
  const uint32_t* data() const { return pixels_.get(); }
  size_t size() const { return size_; }

 private:
  struct Release {
    void operator()(uint32_t* pixels) const;
  };
  std::unique_ptr<uint32_t[], Release> pixels_;
  size_t size_ = 0;
};

}  // namespace desk16
