// Writes a rendered strike as the C++ source of a FontStrike (platform/gdi/FontStrike.h). The
// same strike always gives the same text, so the checked-in file can be compared with a new one.
#pragma once

#include <string>

#include "tools/strike/RenderedStrike.h"

namespace desk16::strike {

class StrikeSourceWriter {
 public:
  // The line that records what made the strike; equal lines must give equal files.
  static std::string ProvenanceLine(const RenderedStrike& strike);
  // The source, or empty with the reason in error when a metric does not fit the table.
  static std::string Write(const RenderedStrike& strike, std::string& error);
};

}  // namespace desk16::strike
