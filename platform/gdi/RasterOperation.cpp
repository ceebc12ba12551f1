#include "platform/gdi/RasterOperation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/gdi/PixelColor.h"

namespace desk16 {
namespace {

// The sixteen functions of source and destination, each in its cheapest form; the index holds
// the result for S = bit 1, D = bit 0.
template <uint8_t Index>
inline uint32_t SourceDestinationFunction(uint32_t s, uint32_t d) {
  if constexpr (Index == 0x0)
    return 0;
  if constexpr (Index == 0x1)
    return ~(s | d);
  if constexpr (Index == 0x2)
    return ~s & d;
  if constexpr (Index == 0x3)
    return ~s;
  if constexpr (Index == 0x4)
    return s & ~d;
  if constexpr (Index == 0x5)
    return ~d;
  if constexpr (Index == 0x6)
    return s ^ d;
  if constexpr (Index == 0x7)
    return ~(s & d);
  if constexpr (Index == 0x8)
    return s & d;
  if constexpr (Index == 0x9)
    return ~(s ^ d);
  if constexpr (Index == 0xA)
    return d;
  if constexpr (Index == 0xB)
    return ~s | d;
  if constexpr (Index == 0xC)
    return s;
  if constexpr (Index == 0xD)
    return s | ~d;
  if constexpr (Index == 0xE)
    return s | d;
  if constexpr (Index == 0xF)
    return ~0u;
}

// Split on the pattern: f = p ? high(s, d) : low(s, d). With the index known at compile time
// the compiler folds this to the few instructions the function needs.
template <uint8_t Index>
inline uint32_t Evaluate(uint32_t p, uint32_t s, uint32_t d) {
  constexpr uint8_t high = Index >> 4;
  constexpr uint8_t low = Index & 0x0F;
  uint32_t whenClear = SourceDestinationFunction<low>(s, d);
  if constexpr (high == low) {
    return whenClear;
  } else {
    uint32_t whenSet = SourceDestinationFunction<high>(s, d);
    return whenClear ^ ((whenSet ^ whenClear) & p);
  }
}

template <uint8_t Index>
void ApplyRow(uint32_t* destination, const uint32_t* pattern, const uint32_t* source, int count) {
  for (int i = 0; i < count; ++i) {
    uint32_t p = 0;
    uint32_t s = 0;
    if constexpr (UsesPattern(Index)) {
      p = pattern[i];
    }
    if constexpr (UsesSource(Index)) {
      s = source[i];
    }
    destination[i] = Evaluate<Index>(p, s, destination[i]) & kPixelMask;
  }
}

// The pattern is copied into a local array the destination cannot alias, and the row is worked
// a period at a time, so the period stays in registers and the loop is one read-modify-write of
// the destination, as fast as a transform of it.
template <uint8_t Index>
void ApplyPatternRow(uint32_t* destination, const uint32_t* period, int count) {
  std::array<uint32_t, kPatternPeriod> pattern;
  std::copy(period, period + kPatternPeriod, pattern.begin());
  int i = 0;
  for (; i + kPatternPeriod <= count; i += kPatternPeriod) {
    for (int k = 0; k < kPatternPeriod; ++k) {
      destination[i + k] = Evaluate<Index>(pattern[k], 0, destination[i + k]) & kPixelMask;
    }
  }
  for (int k = 0; i < count; ++i, ++k) {
    destination[i] = Evaluate<Index>(pattern[k], 0, destination[i]) & kPixelMask;
  }
}

template <size_t... Indexes>
constexpr std::array<RopRowFunction, 256> MakeRowTable(std::index_sequence<Indexes...>) {
  return {&ApplyRow<static_cast<uint8_t>(Indexes)>...};
}

template <size_t... Indexes>
constexpr std::array<RopPatternRowFunction, 256> MakePatternRowTable(
    std::index_sequence<Indexes...>) {
  return {&ApplyPatternRow<static_cast<uint8_t>(Indexes)>...};
}

constexpr std::array<RopRowFunction, 256> kRowTable = MakeRowTable(std::make_index_sequence<256>());
constexpr std::array<RopPatternRowFunction, 256> kPatternRowTable =
    MakePatternRowTable(std::make_index_sequence<256>());

}  // namespace

RopRowFunction RopRowFor(uint8_t index) {
  return kRowTable[index];
}

RopPatternRowFunction RopPatternRowFor(uint8_t index) {
  return kPatternRowTable[index];
}

}  // namespace desk16
