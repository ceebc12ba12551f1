// A window's picture as xwd writes it (X Window Dump, ZPixmap of a true-colour visual), read
// into the form of a shot, to compare what a real window showed with a headless run's shot.
#pragma once

#include <optional>
#include <string>

#include "PngImage.h"

namespace desk16::testing {

class XwdImage {
 public:
  // The picture at path, or nothing when it is no true-colour ZPixmap dump of 24 or 32 bits.
  static std::optional<PngImage> Read(const std::string& path);
};

}  // namespace desk16::testing
