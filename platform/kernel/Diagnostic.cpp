#include "platform/kernel/Diagnostic.h"

#include <cstdio>

#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

void AppendEscaped(std::string& text, unsigned char byte) {
  text.append("\\x");
  text.push_back(kHexDigits[byte >> 4]);
  text.push_back(kHexDigits[byte & 0xF]);
}

}  // namespace

// Messages embed paths from the system (link targets, directories) as well as quoted names; a
// control byte in any of them is escaped, so one report is always one line.
void Diagnostic::Report(std::string_view message) {
  std::string line = "desk16: ";
  for (char character : message) {
    auto byte = static_cast<unsigned char>(character);
    if (IsControl(byte)) {
      AppendEscaped(line, byte);
    } else {
      line.push_back(character);
    }
  }
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

std::string Diagnostic::Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char character : text) {
    auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      quoted.push_back('\\');
      quoted.push_back(character);
    } else if (IsControl(byte)) {
      AppendEscaped(quoted, byte);
    } else {
      quoted.push_back(character);
    }
  }
  quoted.push_back('"');
  return quoted;
}

std::string Diagnostic::QuotedExcerpt(std::string_view text) {
  if (text.size() <= kExcerptLength) {
    return Quoted(text);
  }
  return Quoted(text.substr(0, Utf8Text::CutLength(text, kExcerptLength))) + "...";
}

}  // namespace desk16
