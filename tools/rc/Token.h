// One token of a resource script.
#pragma once

#include <cstdint>
#include <string>

#include "tools/rc/ScriptError.h"

namespace desk16::rc {

enum class TokenKind { Identifier, Number, String, Punctuation, Hash, End };

struct Token {
  TokenKind kind = TokenKind::End;
  // An identifier's name, a string's decoded bytes, or the punctuation character.
  std::string text;
  int64_t number = 0;
  SourceLocation location;

  bool Is(char punctuation) const {
    return kind == TokenKind::Punctuation && text.size() == 1 && text[0] == punctuation;
  }
  // Keywords of the script language are matched without regard to ASCII case.
  bool IsKeyword(const char* keyword) const;
  // What the token is, for messages: "end of file", "number 12", "\"text\"", "word BEGIN".
  std::string Describe() const;
};

}  // namespace desk16::rc
