/*
 * Evaluates expressions while reading them, by recursive descent and without building a tree.
 * Number enters at Or, which calls Sum, which calls Unary, so | binds loosest and a sign tightest;
 * a parenthesis leads back to Or. Style walks the | terms itself, since a NOT may stand before
 * each of them. Both leave the token after the expression for the caller, and a mistake throws
 * ScriptError.
 */
#include "tools/rc/ExpressionParser.h"

#include <string>

#include "platform/kernel/Diagnostic.h"

namespace desk16::rc {
namespace {

// Wide enough for any DWORD and its negation, narrow enough that no sum overflows.
constexpr int64_t kLargestMagnitude = 0xFFFFFFFF;
// Parentheses and signs nest this deep at most, so that no script can exhaust the stack.
constexpr int kDeepestNesting = 64;

}  // namespace

int64_t ExpressionParser::Number(int64_t lowest, int64_t highest, const char* what) {
  // Taken before Or consumes anything, so a range error points at the expression's first token.
  SourceLocation start = tokens_.Peek().location;
  int64_t value = Or();
  if (value < lowest || value > highest) {
    throw ScriptError(start, std::string(what) + " " + std::to_string(value) +
                                 " is out of range (" + std::to_string(lowest) + " to " +
                                 std::to_string(highest) + ")");
  }
  return value;
}

uint32_t ExpressionParser::Style(uint32_t start) {
  uint32_t style = start;
  while (true) {
    bool removes = tokens_.Peek().IsKeyword("NOT");
    if (removes) {
      tokens_.Next();
    }
    SourceLocation location = tokens_.Peek().location;
    // Sum stops at |, which leaves the loop to look for a NOT after it. NOT covers the whole term:
    // with start 0x50010000, NOT 0x10000 | 2 gives 0x50000002.
    int64_t bits = Sum();
    if (bits < 0 || bits > kLargestMagnitude) {
      throw ScriptError(location, "a style is a DWORD: " + std::to_string(bits) + " is not");
    }
    style = removes ? style & ~static_cast<uint32_t>(bits) : style | static_cast<uint32_t>(bits);
    if (!tokens_.Peek().Is('|')) {
      return style;
    }
    tokens_.Next();
  }
}

int64_t ExpressionParser::Or() {
  int64_t value = Sum();
  while (tokens_.Peek().Is('|')) {
    SourceLocation location = tokens_.Next().location;
    value = Checked(value | Sum(), location);
  }
  return value;
}

int64_t ExpressionParser::Sum() {
  int64_t value = Unary();
  while (tokens_.Peek().Is('+') || tokens_.Peek().Is('-')) {
    Token operation = tokens_.Next();
    int64_t right = Unary();
    // Folds to the left: 10 - 3 - 2 is 5.
    value = Checked(operation.Is('+') ? value + right : value - right, operation.location);
  }
  return value;
}

int64_t ExpressionParser::Unary() {
  Token token = tokens_.Next();
  if (token.kind == TokenKind::Number) {
    return token.number;
  }
  if (token.kind == TokenKind::Identifier && !token.IsKeyword("NOT")) {
    std::optional<int64_t> value = symbols_.Lookup(token.text);
    if (!value) {
      throw ScriptError(token.location, "unknown name " + Diagnostic::QuotedExcerpt(token.text));
    }
    return *value;
  }
  if (token.Is('-') || token.Is('(')) {
    // Signs and parentheses share the count, as both recurse; the sixty-fifth one open at once
    // throws.
    if (depth_ == kDeepestNesting) {
      throw ScriptError(token.location, "expression nests too deeply");
    }
    ++depth_;
    int64_t value = token.Is('-') ? Checked(-Unary(), token.location) : Parenthesized();
    --depth_;
    return value;
  }
  if (token.IsKeyword("NOT")) {
    throw ScriptError(token.location, "NOT belongs in a style, not in a number");
  }
  throw ScriptError(token.location, "expected a number but found " + token.Describe());
}

int64_t ExpressionParser::Parenthesized() {
  int64_t value = Or();
  Token close = tokens_.Next();
  if (!close.Is(')')) {
    throw ScriptError(close.location, "expected ')' but found " + close.Describe());
  }
  return value;
}

// Applied after each operation, so two operands in range give at most 0x1FFFFFFFE in magnitude,
// far inside int64_t, before the test.
int64_t ExpressionParser::Checked(int64_t value, const SourceLocation& location) const {
  if (value < -kLargestMagnitude || value > kLargestMagnitude) {
    throw ScriptError(location, "value is too large");
  }
  return value;
}

}  // namespace desk16::rc
