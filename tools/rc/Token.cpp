/*
 * Compares a token with a keyword and words it for error messages, going by its kind first.
 */
#include "tools/rc/Token.h"

#include <cctype>
#include <cstring>

#include "platform/kernel/Diagnostic.h"

namespace desk16::rc {

bool Token::IsKeyword(const char* keyword) const {
  if (kind != TokenKind::Identifier || text.size() != std::strlen(keyword)) {
    return false;
  }
  for (size_t index = 0; index < text.size(); ++index) {
    // Only the token's side is raised, so keyword must be in capitals: "Begin" matches "BEGIN" but
    // not "begin". The cast keeps bytes above 127 from reaching toupper as negative numbers.
    if (std::toupper(static_cast<unsigned char>(text[index])) != keyword[index]) {
      return false;
    }
  }
  return true;
}

std::string Token::Describe() const {
  switch (kind) {
    case TokenKind::Identifier:
      return Diagnostic::QuotedExcerpt(text);
    case TokenKind::Number:
      return "number " + std::to_string(number);
    case TokenKind::String:
      return "a string";
    case TokenKind::Punctuation:
      return "'" + text + "'";
    case TokenKind::Hash:
      return "'#'";
    case TokenKind::End:
      break;
  }
  return text.empty() ? "the end of the file" : text;
}

}  // namespace desk16::rc
