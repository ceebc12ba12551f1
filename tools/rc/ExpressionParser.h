// Numbers and styles of a script: numbers and names combined with |, +, - and parentheses;
// in a style, NOT takes bits away.
#pragma once

#include <cstdint>

#include "tools/rc/SymbolTable.h"
#include "tools/rc/TokenSource.h"

namespace desk16::rc {

class ExpressionParser {
 public:
  ExpressionParser(TokenSource& tokens, const SymbolTable& symbols)
      : tokens_(tokens), symbols_(symbols) {}

  // Reads an expression and answers its value, which must lie in [lowest, highest]; what names
  // the value in the message when it does not.
  int64_t Number(int64_t lowest, int64_t highest, const char* what);
  // Reads "term | NOT term | ..." starting from the bits of start: a term adds its bits, a
  // NOT term removes them (so NOT WS_TABSTOP takes a default away).
  uint32_t Style(uint32_t start);

 private:
  int64_t Or();
  int64_t Sum();
  int64_t Unary();
  int64_t Parenthesized();
  int64_t Checked(int64_t value, const SourceLocation& location) const;

  TokenSource& tokens_;
  const SymbolTable& symbols_;
  // A mistake ends the whole compilation, so the count need not unwind on a throw.
  int depth_ = 0;
};

}  // namespace desk16::rc
