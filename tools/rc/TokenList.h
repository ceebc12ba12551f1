// Tokens already read, such as the value of a #define, handed out one by one.
#pragma once

#include <vector>

#include "tools/rc/TokenSource.h"

namespace desk16::rc {

class TokenList : public TokenSource {
 public:
  // end is the token answered once the list runs out; its location is where the list ended.
  TokenList(std::vector<Token> tokens, Token end)
      : tokens_(std::move(tokens)), end_(std::move(end)) {}

  const Token& Peek() override { return next_ < tokens_.size() ? tokens_[next_] : end_; }
  Token Next() override {
    Token token = Peek();
    if (next_ < tokens_.size()) {
      ++next_;
    }
    return token;
  }

 private:
  std::vector<Token> tokens_;
  Token end_;
  size_t next_ = 0;
};

}  // namespace desk16::rc
