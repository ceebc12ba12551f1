// Any script text: it parses or is refused with one short line that holds no control byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/display/ScriptParser.h"

namespace {

// The source name and line number, the longest problem and two quoted excerpts with escapes.
constexpr size_t kLongestMessage = 512;

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    desk16::ScriptParser::Parse(text, "fuzz.script");
  } catch (const desk16::ScriptSyntaxError& error) {
    std::string message = error.what();
    if (message.size() > kLongestMessage) {
      std::abort();
    }
    for (char character : message) {
      if (IsControl(static_cast<unsigned char>(character))) {
        std::abort();
      }
    }
  }
  return 0;
}
