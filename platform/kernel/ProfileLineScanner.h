// Finds the lines of a profile's bytes and the first '=' of each, in one pass over the bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desk16 {

// The parser's inner loop: a memchr for the line end and another for the '=' would read the key
// part of every line twice and pay two calls a line. Instead the bytes are read once, 64 at a
// time, into a bit mask of the line feeds and equals signs among them, and the lines come out
// of the mask.
class ProfileLineScanner {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // Calls visit(start, equals, end, next) for each line from start on, in order: [start, end) is
  // the line without its LF, equals the position of its first '=' (kNone when it has none), next
  // where the next line starts (the size of text for the last line). A last line without an LF
  // is visited too; nothing is visited for an empty rest.
  template <typename Visit>
  static void Scan(std::string_view text, size_t start, Visit&& visit) {
    size_t lineStart = start;
    size_t equals = kNone;
    for (size_t block = start; block < text.size(); block += kBlock) {
      for (uint64_t events = BlockEvents(text, block); events != 0; events &= events - 1) {
        size_t position = block + static_cast<size_t>(std::countr_zero(events));
        if (text[position] == '\n') {
          visit(lineStart, equals, position, position + 1);
          lineStart = position + 1;
          equals = kNone;
        } else if (equals == kNone) {
          equals = position;
        }
      }
    }
    if (lineStart < text.size()) {
      visit(lineStart, equals, text.size(), text.size());
    }
  }

 private:
  static constexpr size_t kBlock = 64;

  // Bit i is set when the byte at block + i is a line feed or '='; bytes past the end are
  // neither.
  static uint64_t BlockEvents(std::string_view text, size_t block) {
    if (text.size() - block >= kBlock) {
      return WholeBlockEvents(text.data() + block);
    }
    char tail[kBlock] = {};
    std::memcpy(tail, text.data() + block, text.size() - block);
    return WholeBlockEvents(tail);
  }

#if defined(__SSE2__)
  static uint64_t WholeBlockEvents(const char* bytes) {
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i equalsSign = _mm_set1_epi8('=');
    uint64_t events = 0;
    for (int part = 0; part < 4; ++part) {
      __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part * 16));
      __m128i found =
          _mm_or_si128(_mm_cmpeq_epi8(chunk, newline), _mm_cmpeq_epi8(chunk, equalsSign));
      events |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(found)))
                << (part * 16);
    }
    return events;
  }
#else
  // Where there are no vector instructions to lean on, byte by byte.
  static uint64_t WholeBlockEvents(const char* bytes) {
    uint64_t events = 0;
    for (size_t index = 0; index < kBlock; ++index) {
      events |= static_cast<uint64_t>(bytes[index] == '\n' || bytes[index] == '=') << index;
    }
    return events;
  }
#endif
};

}  // namespace desk16
