// Ternary raster operations: a boolean function of pattern, source and destination bits.
#pragma once

#include <cstdint>

#include "platform/api/types.h"

namespace desk16 {

// The function's index: bit i is the result for P = bit 2 of i, S = bit 1, D = bit 0.
constexpr uint8_t RopIndex(DWORD rop) {
  return static_cast<uint8_t>((rop >> 16) & 0xFF);
}

// The function applied to every bit of the operands (the per-pixel reference).
constexpr uint32_t EvaluateRop(uint8_t index, uint32_t pattern, uint32_t source,
                               uint32_t destination) {
  uint32_t result = 0;
  for (int minterm = 0; minterm < 8; ++minterm) {
    if ((index >> minterm) & 1) {
      uint32_t p = (minterm & 4) ? pattern : ~pattern;
      uint32_t s = (minterm & 2) ? source : ~source;
      uint32_t d = (minterm & 1) ? destination : ~destination;
      result |= p & s & d;
    }
  }
  return result;
}

// Whether the result changes with the operand: bits that differ only in that operand's place.
constexpr bool UsesPattern(uint8_t index) {
  return ((index >> 4) & 0x0F) != (index & 0x0F);
}
constexpr bool UsesSource(uint8_t index) {
  return ((index >> 2) & 0x33) != (index & 0x33);
}
constexpr bool UsesDestination(uint8_t index) {
  return ((index >> 1) & 0x55) != (index & 0x55);
}

// Applies the operation to count pixels: destination[i] = f(pattern[i], source[i],
// destination[i]) within the pixel mask. pattern and source are read only when the operation
// uses them, so either may be null otherwise.
using RopRowFunction = void (*)(uint32_t* destination, const uint32_t* pattern,
                                const uint32_t* source, int count);
RopRowFunction RopRowFor(uint8_t index);

// The number of pixels after which every pattern row repeats itself.
inline constexpr int kPatternPeriod = 8;

// Applies an operation without a source to count pixels whose pattern repeats every
// kPatternPeriod pixels: destination[i] = f(period[i % kPatternPeriod], destination[i]) within
// the pixel mask. period holds the kPatternPeriod pixels from the row's first.
using RopPatternRowFunction = void (*)(uint32_t* destination, const uint32_t* period, int count);
RopPatternRowFunction RopPatternRowFor(uint8_t index);

}  // namespace desk16
