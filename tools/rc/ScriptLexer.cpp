/*
 * Turns script text into tokens in a single forward pass. Blanks and comments are skipped first,
 * then the next character alone decides which kind of token is read. The offset and the line and
 * column move together, one character at a time, so a token's location must be copied before its
 * characters are consumed. Reading past the end yields '\0', which lets most loops stop without a
 * test of their own; where a NUL in the text matters, the end is tested by offset.
 */
#include "tools/rc/ScriptLexer.h"

#include <cctype>

namespace desk16::rc {
namespace {

// Every number of a script ends up in a DWORD at most; anything wider is a mistake.
constexpr int64_t kLargestNumber = 0xFFFFFFFF;

// The cast matters: the character functions are undefined for negative values, which bytes from
// 0x80 up have where char is signed.
bool IsIdentifierStart(char character) {
  return std::isalpha(static_cast<unsigned char>(character)) || character == '_';
}

bool IsIdentifierPart(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

// Answers -1 for anything but a hexadecimal digit, including the '\0' at the end of the text, so
// digit loops stop there.
int HexValue(char character) {
  if (std::isdigit(static_cast<unsigned char>(character))) {
    return character - '0';
  }
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// A byte as a message shows it: printable ASCII in quotes, anything else in hexadecimal, so that
// the message stays one readable line.
std::string Shown(char character) {
  auto byte = static_cast<unsigned char>(character);
  if (byte > 0x20 && byte < 0x7F) {
    return std::string("character '") + character + "'";
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("byte 0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

}  // namespace

// Editors that save UTF-8 with a byte order mark put it before the first line; it is no token.
ScriptLexer::ScriptLexer(std::string_view text, std::string fileName) : text_(text) {
  location_.file = std::move(fileName);
  if (text_.starts_with("\xEF\xBB\xBF")) {
    // Only the offset moves, so the first token after the mark still counts as column 1.
    offset_ = 3;
  }
}

void ScriptLexer::Advance() {
  if (Current() == '\n') {
    ++location_.line;
    location_.column = 1;
  } else {
    ++location_.column;
  }
  ++offset_;
}

Token ScriptLexer::Started(TokenKind kind) const {
  Token token;
  token.kind = kind;
  token.location = location_;
  return token;
}

Token ScriptLexer::Next() {
  SkipBlanksAndComments();
  if (AtEnd()) {
    return Started(TokenKind::End);
  }
  char character = Current();
  if (std::isdigit(static_cast<unsigned char>(character))) {
    return ReadNumber();
  }
  if (IsIdentifierStart(character)) {
    return ReadIdentifier();
  }
  if (character == '"') {
    return ReadString();
  }
  static constexpr std::string_view kPunctuation = ",|+-(){}";
  Token token = Started(character == '#' ? TokenKind::Hash : TokenKind::Punctuation);
  // A NUL byte inside the text also ends up here as "byte 0x00", since the end is told by offset
  // and not by the character.
  if (character != '#' && kPunctuation.find(character) == std::string_view::npos) {
    throw ScriptError(location_, "unexpected " + Shown(character));
  }
  token.text = std::string(1, character);
  Advance();
  return token;
}

void ScriptLexer::SkipBlanksAndComments() {
  while (!AtEnd()) {
    if (std::isspace(static_cast<unsigned char>(Current()))) {
      Advance();
    } else if (Current() == '/' && Following() == '/') {
      while (!AtEnd() && Current() != '\n') {
        Advance();
      }
    } else if (Current() == '/' && Following() == '*') {
      SkipBlockComment();
    } else {
      return;
    }
  }
}

void ScriptLexer::SkipBlockComment() {
  SourceLocation start = location_;
  Advance();
  Advance();
  while (!(Current() == '*' && Following() == '/')) {
    if (AtEnd()) {
      throw ScriptError(start, "comment is not closed with */");
    }
    Advance();
  }
  Advance();
  Advance();
}

Token ScriptLexer::ReadNumber() {
  Token token = Started(TokenKind::Number);
  int base = 10;
  if (Current() == '0' && (Following() == 'x' || Following() == 'X')) {
    base = 16;
    Advance();
    Advance();
  }
  size_t digits = 0;
  // In base 10 the letters A to F end the loop, and the check after it then refuses "12AB", as it
  // does "0x" without digits. A leading zero does not mean octal: "010" is 10.
  for (int digit = HexValue(Current()); digit >= 0 && digit < base; digit = HexValue(Current())) {
    token.number = token.number * base + digit;
    // Checked after each digit, so the value never grows past 0xFFFFFFFFF, however long the run of
    // digits.
    if (token.number > kLargestNumber) {
      throw ScriptError(token.location, "number is too large (at most 0xFFFFFFFF)");
    }
    ++digits;
    Advance();
  }
  if (digits == 0 || IsIdentifierPart(Current())) {
    throw ScriptError(token.location, "malformed number");
  }
  return token;
}

Token ScriptLexer::ReadIdentifier() {
  Token token = Started(TokenKind::Identifier);
  size_t start = offset_;
  while (IsIdentifierPart(Current())) {
    Advance();
  }
  token.text = std::string(text_.substr(start, offset_ - start));
  return token;
}

Token ScriptLexer::ReadString() {
  Token token = Started(TokenKind::String);
  Advance();
  while (Current() != '"') {
    // The end must be tested before the NUL check below, because Current() answers '\0' there too
    // and the message would be wrong.
    if (AtEnd() || Current() == '\n') {
      throw ScriptError(token.location, "string is not closed with \"");
    }
    if (Current() == '\0') {
      throw ScriptError(location_, "a string cannot hold a NUL byte");
    }
    if (Current() == '\\') {
      token.text += ReadEscape();
    } else {
      token.text += Current();
      Advance();
    }
  }
  Advance();
  return token;
}

// Templates hold NUL-terminated texts, so an escaped NUL would cut the text short unseen.
char ScriptLexer::ReadEscape() {
  SourceLocation start = location_;
  Advance();
  char escaped = Current();
  int value = -1;
  switch (escaped) {
    case '\\':
    case '"':
      value = escaped;
      break;
    case 'a':
      value = '\a';
      break;
    case 'n':
      value = '\n';
      break;
    case 'r':
      value = '\r';
      break;
    case 't':
      value = '\t';
      break;
    case 'x':
      Advance();
      // Exactly two digits are taken: "\x41" gives 4 * 16 + 1 = 65, and a third digit is ordinary
      // text.
      value = ReadHexDigits(2);
      if (value < 0) {
        throw ScriptError(start, "\\x needs two hexadecimal digits");
      }
      break;
    default:
      throw ScriptError(start, "unknown escape sequence in string");
  }
  if (value == 0) {
    throw ScriptError(start, "a string cannot hold a NUL byte");
  }
  // The other escapes still stand on their letter, while \x has already moved past its digits;
  // advancing again would lose a character.
  if (escaped != 'x') {
    Advance();
  }
  return static_cast<char>(value);
}

int ScriptLexer::ReadHexDigits(int count) {
  int value = 0;
  for (int index = 0; index < count; ++index) {
    int digit = HexValue(Current());
    if (digit < 0) {
      return -1;
    }
    value = value * 16 + digit;
    Advance();
  }
  return value;
}

}  // namespace desk16::rc
