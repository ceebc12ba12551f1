// Random bytes as a dialog template: the decoder gives a template or refuses, reading nothing
// past the end.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/dialogs/DialogTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly size bytes, so that the sanitizer sees any read past the end.
  std::vector<BYTE> bytes(data, data + size);
  std::string error;
  desk16::DialogTemplate::Decode(bytes.data(), bytes.size(), error);
  return 0;
}
