/*
 * Holds back a multi-byte lead and tests each further byte by padding the sequence with 0x80 to
 * its full length and validating that.
 */
#include "platform/user/controls/CharacterAssembler.h"

#include "platform/kernel/Utf8Text.h"

namespace desk16 {

size_t CharacterAssembler::ExpectedLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return 4;
  }
  return 1;
}

std::string CharacterAssembler::Take(unsigned char byte) {
  std::string released;
  if (!pending_.empty()) {
    std::string extended = pending_ + static_cast<char>(byte);
    // For E2 82 AC the length is 3: E2 82 is tested as E2 82 80 and waits, then AC completes it.
    size_t expected = ExpectedLength(static_cast<unsigned char>(pending_[0]));
    // Still a possible prefix of a valid sequence: keep waiting, or release it whole.
    std::string padded = extended + std::string(expected - extended.size(), '\x80');
    if (Utf8Text::SequenceLength(padded, 0) == expected) {
      if (extended.size() < expected) {
        pending_ = extended;
        return {};
      }
      pending_.clear();
      return extended;
    }
    released.swap(pending_);
  }
  // The byte that broke a sequence starts afresh: after E2, C3 releases E2 and waits itself.
  if (ExpectedLength(byte) > 1) {
    pending_.assign(1, static_cast<char>(byte));
    return released;
  }
  return released + static_cast<char>(byte);
}

}  // namespace desk16
