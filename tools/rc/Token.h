// One token of a resource script.
#pragma once

#include <cstdint>
#include <string>

#include "tools/rc/ScriptError.h"

namespace desk16::rc {

enum class TokenKind { Identifier, Number, String, Punctuation, Hash, End };

struct Token {
  TokenKind kind = TokenKind::End;
  // An identifier's name, a string's decoded bytes, the punctuation character, or for an End
  // token what ended ("" for the end of the file).
  std::string text;
  int64_t number = 0;
  SourceLocation location;

  bool Is(char punctuation) const {
    return kind == TokenKind::Punctuation && text.size() == 1 && text[0] == punctuation;
  }
  // Keywords of the script language are matched without regard to ASCII case.
  bool IsKeyword(const char* keyword) const;
  // What the token is, for messages: "the end of the file", "number 12", "'BEGIN'".
  std::string Describe() const;
};

// The entry of a keyword table (entries with a member keyword) that token names, or null.
template <typename Entry, size_t count>
const Entry* FindKeyword(const Entry (&table)[count], const Token& token) {
  for (const Entry& entry : table) {
    if (token.IsKeyword(entry.keyword)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace desk16::rc
