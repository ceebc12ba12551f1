// Cuts the text of one script file into tokens, skipping blanks and comments.
#pragma once

#include <string>
#include <string_view>

#include "tools/rc/Token.h"

namespace desk16::rc {

class ScriptLexer {
 public:
  // text must outlive the lexer; fileName is how locations name it.
  ScriptLexer(std::string_view text, std::string fileName);

  // The next token; an End token at the end of the text, and again on every later call.
  Token Next();
  const std::string& FileName() const { return location_.file; }

 private:
  void SkipBlanksAndComments();
  void SkipBlockComment();
  Token ReadNumber();
  Token ReadIdentifier();
  Token ReadString();
  char ReadEscape();
  int ReadHexDigits(int count);
  char Current() const { return offset_ < text_.size() ? text_[offset_] : '\0'; }
  char Following() const { return offset_ + 1 < text_.size() ? text_[offset_ + 1] : '\0'; }
  bool AtEnd() const { return offset_ >= text_.size(); }
  void Advance();
  Token Started(TokenKind kind) const;

  std::string_view text_;
  size_t offset_ = 0;
  SourceLocation location_;
};

}  // namespace desk16::rc
