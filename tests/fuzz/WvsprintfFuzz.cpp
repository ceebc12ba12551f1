// Random formats against a random argument list: the output stays inside its buffer, is
// terminated, and its length is the count answered.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/kernel.h"

namespace {

// Strings given to %s live here, so that the argument list points at stable storage.
constexpr const char* kTexts[] = {"", "a", "hello world", "\xC3\xA9t\xC3\xA9", "\xE2\x82", nullptr};

// Input: one byte for the buffer size, the format up to a NUL, then two bytes per argument.
std::vector<PrintArgument> Arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<PrintArgument> arguments;
  for (std::size_t index = 0; index + 1 < size; index += 2) {
    std::uint8_t value = data[index + 1];
    switch (data[index] % 3) {
      case 0:
        arguments.emplace_back(static_cast<int16_t>(value * 257 - 32768));
        break;
      case 1:
        arguments.emplace_back(static_cast<int32_t>(value * 16843009u));
        break;
      default:
        arguments.emplace_back(kTexts[value % std::size(kTexts)]);
        break;
    }
  }
  return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  std::size_t outputSize = data[0];
  const auto* formatStart = reinterpret_cast<const char*>(data + 1);
  std::string format(formatStart, strnlen(formatStart, size - 1));
  std::size_t argumentsStart = 1 + format.size() + 1;
  std::vector<PrintArgument> arguments =
      argumentsStart < size ? Arguments(data + argumentsStart, size - argumentsStart)
                            : std::vector<PrintArgument>{};
  // The buffer is exactly outputSize bytes, so the sanitizer sees any write past it.
  std::vector<char> output(outputSize);
  INT count = wvsprintf(output.data(), outputSize, format.c_str(), arguments);
  if (outputSize == 0) {
    if (count != 0) {
      std::abort();
    }
    return 0;
  }
  if (count < 0 || static_cast<std::size_t>(count) >= outputSize || output[count] != '\0' ||
      std::strlen(output.data()) != static_cast<std::size_t>(count)) {
    std::abort();
  }
  return 0;
}
