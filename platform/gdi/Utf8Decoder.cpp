/*
 * Decodes each sequence that Utf8Text measures and steps past it.
 */
#include "platform/gdi/Utf8Decoder.h"

#include "platform/kernel/Utf8Text.h"

namespace desk16 {

char32_t Utf8Decoder::Next() {
  size_t length = Utf8Text::SequenceLength(text_, position_);
  if (length == 0) {
    ++position_;
    return kReplacement;
  }
  // Indexed by sequence length, it strips the lead byte's length bits: C3 A9 gives (3 << 6) | 0x29
  // = 0xE9.
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t codePoint = ByteAt(0) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) {
    codePoint = (codePoint << 6) | (ByteAt(i) & 0x3F);
  }
  position_ += length;
  return codePoint;
}

}  // namespace desk16
