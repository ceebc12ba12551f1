// Random bytes as a menu template: LoadMenuIndirect builds a menu or fails, reading nothing
// past the end.
#include <cstdint>
#include <vector>

#include "platform/api/menu.h"
#include "platform/api/resource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly size bytes, so that the sanitizer sees any read past the end.
  std::vector<BYTE> bytes(data, data + size);
  HMENU menu = LoadMenuIndirect(bytes.data(), bytes.size());
  if (menu) {
    DestroyMenu(menu);
  }
  return 0;
}
