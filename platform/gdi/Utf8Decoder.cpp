#include "platform/gdi/Utf8Decoder.h"

namespace desk16 {
namespace {

// The range the second byte must fall in after a lead byte; later bytes are 80..BF. The narrow
// ranges exclude overlong forms, surrogates and values past U+10FFFF.
struct SecondByteRange {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

SecondByteRange SecondByteFor(unsigned char lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};
    case 0xED:
      return {0x80, 0x9F};
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};
    default:
      return {};
  }
}

size_t LengthForLead(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 0;
}

}  // namespace

size_t Utf8Decoder::SequenceLength() const {
  unsigned char lead = ByteAt(0);
  size_t length = LengthForLead(lead);
  if (length <= 1 || position_ + length > text_.size()) {
    return length == 1 ? 1 : 0;
  }
  SecondByteRange second = SecondByteFor(lead);
  if (ByteAt(1) < second.low || ByteAt(1) > second.high) {
    return 0;
  }
  for (size_t i = 2; i < length; ++i) {
    if ((ByteAt(i) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return length;
}

char32_t Utf8Decoder::Next() {
  size_t length = SequenceLength();
  if (length == 0) {
    ++position_;
    return kReplacement;
  }
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t codePoint = ByteAt(0) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) {
    codePoint = (codePoint << 6) | (ByteAt(i) & 0x3F);
  }
  position_ += length;
  return codePoint;
}

}  // namespace desk16
