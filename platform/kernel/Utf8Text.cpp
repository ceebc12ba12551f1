#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

size_t Utf8Text::SequenceLength(std::string_view text, size_t position) {
  auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) {
    return 1;
  }
  // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;
    high = lead == 0xED ? 0x9F : high;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;
  } else {
    return 0;
  }
  if (position + length > text.size()) {
    return 0;
  }
  auto second = static_cast<unsigned char>(text[position + 1]);
  if (second < low || second > high) {
    return 0;
  }
  for (size_t offset = 2; offset < length; ++offset) {
    if (!IsContinuation(static_cast<unsigned char>(text[position + offset]))) {
      return 0;
    }
  }
  return length;
}

size_t Utf8Text::CutLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) {
    return text.size();
  }
  if (!IsContinuation(static_cast<unsigned char>(text[limit]))) {
    return limit;
  }
  // The first byte left out continues something: find where that character starts and back off
  // to it when it is a whole, valid character that the limit would split.
  size_t start = limit;
  while (start > 0 && limit - start < 3 &&
         IsContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  size_t length = SequenceLength(text, start);
  return length > 1 && start + length > limit ? start : limit;
}

}  // namespace desk16
