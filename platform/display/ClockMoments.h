// The platform's milliseconds clock wraps after 49.7 days, as its tick count always has: two
// moments compare by their difference, which holds across the wrap for anything due within
// 24.8 days.
#pragma once

#include <cstdint>

namespace desk16 {

// Whether moment has come by now.
inline bool HasCome(uint32_t moment, uint32_t now) {
  return static_cast<int32_t>(now - moment) >= 0;
}

// The one of two moments that comes first.
inline uint32_t Earlier(uint32_t first, uint32_t second) {
  return HasCome(second, first) ? second : first;
}

}  // namespace desk16
