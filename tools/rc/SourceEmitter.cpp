#include "tools/rc/SourceEmitter.h"

#include <cstdio>

namespace desk16::rc {
namespace {

constexpr size_t kBytesPerLine = 16;

// One call per byte of every template: digits from a table rather than through printf.
void AppendHex(std::string& text, BYTE value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  text += "0x";
  text += kDigits[value >> 4];
  text += kDigits[value & 0x0F];
}

// Octal escapes take at most three digits, so unlike \x the next character cannot join one.
std::string StringLiteral(const std::string& text) {
  std::string literal = "\"";
  for (char character : text) {
    auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\' || character == '?' || byte < 0x20 || byte >= 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      literal += escaped;
    } else {
      literal += character;
    }
  }
  return literal + "\"";
}

}  // namespace

std::string SourceEmitter::Emit(const std::vector<CompiledResource>& resources,
                                const std::string& scriptName) {
  // The name is escaped as a literal is: a line break in it would end the comment.
  std::string source = "// Made by desk16_rc from " + StringLiteral(scriptName) +
                       ": its templates, registered in the module's name table.\n"
                       "#include \"platform/kernel/ResourceTable.h\"\n\nnamespace {\n";
  for (size_t index = 0; index < resources.size(); ++index) {
    const CompiledResource& resource = resources[index];
    std::string variable = "kTemplate" + std::to_string(index);
    source += "\nconstexpr BYTE " + variable + "[] = {\n" + Bytes(resource.bytes) + "};\n";
    source += "[[maybe_unused]] const bool registered" + std::to_string(index) +
              " = (desk16::RegisterResource(desk16::ResourceType::" +
              (resource.type == ResourceType::Menu ? "Menu" : "Dialog") + ", " +
              NameArgument(resource.name) + ", {" + variable + ", sizeof " + variable +
              "}), true);\n";
  }
  return source + "\n}  // namespace\n";
}

std::string SourceEmitter::Bytes(const std::vector<BYTE>& bytes) {
  std::string text;
  for (size_t index = 0; index < bytes.size(); ++index) {
    text += index % kBytesPerLine == 0 ? "    " : " ";
    AppendHex(text, bytes[index]);
    text += ',';
    if (index % kBytesPerLine == kBytesPerLine - 1 || index + 1 == bytes.size()) {
      text += "\n";
    }
  }
  return text;
}

std::string SourceEmitter::NameArgument(const ResourceName& name) {
  if (name.number) {
    return "MAKEINTRESOURCE(" + std::to_string(*name.number) + ")";
  }
  return StringLiteral(name.text);
}

}  // namespace desk16::rc
