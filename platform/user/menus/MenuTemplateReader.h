// Builds a menu from a menu template in memory (the format is in platform/api/resource.h),
// reading nothing past the template's end.
#pragma once

#include <optional>
#include <string>

#include "platform/api/resource.h"

namespace desk16 {

class MenuTemplateReader {
 public:
  // A menu bar with the template's drop-downs and items, or a null handle when the template is
  // malformed; nothing of a failed build is left behind.
  static HMENU Read(ResourceBytes bytes);

 private:
  explicit MenuTemplateReader(ResourceBytes bytes) : bytes_(bytes) {}

  bool Level(HMENU menu, int depth);
  bool Item(HMENU menu, WORD flags, int depth);
  std::optional<WORD> Word();
  std::optional<std::string> Text();

  ResourceBytes bytes_;
  size_t offset_ = 0;
};

}  // namespace desk16
