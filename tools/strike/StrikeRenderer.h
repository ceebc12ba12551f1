// Renders every character a font file maps at one pixel size through FreeType, without
// anti-aliasing, each glyph in a cell that holds all of its ink, as the era's bitmap fonts were.
#pragma once

#include <optional>
#include <string>

#include "tools/strike/RenderedStrike.h"

namespace desk16::strike {

class StrikeRenderer {
 public:
  // The face in fontFile, which must be family and style; nullopt with the reason in error.
  static std::optional<RenderedStrike> Render(const std::string& fontFile,
                                              const std::string& family, const std::string& style,
                                              int pixelSize, std::string& error);
};

}  // namespace desk16::strike
