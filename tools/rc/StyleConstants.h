// The names of the platform's constants that resource scripts may use, with their values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace desk16::rc {

// The value of the window, dialog, control or menu constant named name (exact case).
std::optional<int64_t> FindStyleConstant(std::string_view name);

}  // namespace desk16::rc
