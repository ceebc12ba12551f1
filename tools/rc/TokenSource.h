// Where the expression and statement parsers take their tokens from.
#pragma once

#include "tools/rc/Token.h"

namespace desk16::rc {

class TokenSource {
 public:
  virtual ~TokenSource() = default;
  virtual const Token& Peek() = 0;
  virtual Token Next() = 0;
};

}  // namespace desk16::rc
