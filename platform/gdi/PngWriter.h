// Writes a surface as an 8-bit RGB PNG, with libpng loaded on the first picture. The same pixels
// always give the same bytes: no time or text chunks, and fixed compression and filter settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/Surface.h"

namespace desk16 {

class PngWriter {
 public:
  // The file's bytes; empty only if libpng cannot be loaded or fails, with the reason in error.
  static std::vector<uint8_t> Encode(const Surface& surface, std::string& error);
  static std::vector<uint8_t> Encode(const Surface& surface);
  // False with a message in error ("cannot write FILE: reason") when the file cannot be made.
  static bool WriteFile(const Surface& surface, const std::string& path, std::string& error);
};

}  // namespace desk16
