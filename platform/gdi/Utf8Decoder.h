// Reads code points from UTF-8 bytes. A byte that does not start a well-formed sequence reads
// as one replacement character and only that byte is consumed, so measuring and drawing walk
// any byte string the same way and never lose their place.
#pragma once

#include <string_view>

namespace desk16 {

class Utf8Decoder {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  explicit Utf8Decoder(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }
  char32_t Next();

 private:
  unsigned char ByteAt(size_t offset) const {
    return static_cast<unsigned char>(text_[position_ + offset]);
  }
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace desk16
