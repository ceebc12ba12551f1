/*
 * Takes pixel memory from calloc and gives it back through free, the pair that must stay matched;
 * copying makes a second, independent array.
 */
#include "platform/gdi/PixelBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace desk16 {

PixelBuffer::PixelBuffer(size_t count) : size_(count) {
  if (count == 0) {
    return;
  }
  auto* pixels = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
  if (pixels == nullptr) {
    throw std::bad_alloc();
  }
  pixels_.reset(pixels);
}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.size_) {
  std::copy(other.data(), other.data() + other.size_, data());
}

// Builds the copy before moving it in, so a failed allocation leaves the old pixels intact.
PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (this != &other) {
    *this = PixelBuffer(other);
  }
  return *this;
}

void PixelBuffer::Release::operator()(uint32_t* pixels) const {
  std::free(pixels);
}

}  // namespace desk16
