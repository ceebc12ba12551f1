// The system colours: the platform's default scheme, changed by SetSysColors.
#pragma once

#include <array>

#include "platform/api/types.h"

namespace desk16 {

class SystemColors {
 public:
  static constexpr int kCount = 21;

  SystemColors();

  // The running platform's colours.
  static SystemColors& Current();

  // An index out of range answers black.
  COLORREF Get(int index) const;
  void Set(int index, COLORREF color);
  static bool IsValidIndex(int index) { return index >= 0 && index < kCount; }

 private:
  std::array<COLORREF, kCount> colors_;
};

}  // namespace desk16
