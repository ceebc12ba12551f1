// Comparing names without regard to case, as the platform's file names were compared: ASCII
// letters only, every other byte as it is.
#pragma once

namespace desk16 {

class AsciiCase {
 public:
  static constexpr unsigned char Folded(char character) {
    auto byte = static_cast<unsigned char>(character);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
  }
};

}  // namespace desk16
