/*
 * Builds the escaped copy in one pass, judging each byte by itself.
 */
#include "platform/user/windows/DumpText.h"

#include <cstdio>

namespace desk16 {

std::string EscapeDumpText(std::string_view text, std::string_view alsoEscaped) {
  std::string escaped;
  for (char character : text) {
    // A plain char may be signed; UTF-8 bytes from 0x80 up would then be negative and pass for
    // control bytes below 0x20.
    auto byte = static_cast<unsigned char>(character);
    if (character == '\\' || alsoEscaped.find(character) != std::string_view::npos) {
      escaped += '\\';
      escaped += character;
    } else if (byte < 0x20 || byte == 0x7F) {
      // Room for backslash, x, two digits and the terminating null: a tab gives \x09.
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      escaped += code;
    } else {
      escaped += character;
    }
  }
  return escaped;
}

}  // namespace desk16
