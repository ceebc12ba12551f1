// The pieces every statement of a script is made of: punctuation, strings, numbers in range,
// styles and BEGIN ... END blocks.
#pragma once

#include <string>

#include "tools/rc/ExpressionParser.h"

namespace desk16::rc {

class StatementReader {
 public:
  StatementReader(TokenSource& tokens, const SymbolTable& symbols)
      : tokens_(tokens), symbols_(symbols), expressions_(tokens, symbols) {}

  const Token& Peek() { return tokens_.Peek(); }
  Token Next() { return tokens_.Next(); }
  const SymbolTable& Symbols() const { return symbols_; }

  void Expect(char punctuation);
  // Takes the next token when it is punctuation; answers whether it did.
  bool Accept(char punctuation);
  std::string String(const char* what);
  int64_t Number(int64_t lowest, int64_t highest, const char* what) {
    return expressions_.Number(lowest, highest, what);
  }
  uint32_t Style(uint32_t start) { return expressions_.Style(start); }

  // BEGIN or '{'; answers where the block opened, for the message when it never closes.
  SourceLocation OpenBlock(const char* what);
  // Takes END or '}' when it comes next; a mistake when the script ends first.
  bool CloseBlock(const SourceLocation& opened, const char* what);

 private:
  TokenSource& tokens_;
  const SymbolTable& symbols_;
  ExpressionParser expressions_;
};

}  // namespace desk16::rc
