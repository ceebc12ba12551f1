/*
 * Checks the next token by peeking and takes it only when it fits, so a message can still name the
 * token that was found. Callers pass what they were reading, for that message.
 */
#include "tools/rc/StatementReader.h"

namespace desk16::rc {

void StatementReader::Expect(char punctuation) {
  if (!Accept(punctuation)) {
    throw ScriptError(Peek().location,
                      std::string("expected '") + punctuation + "' but found " + Peek().Describe());
  }
}

bool StatementReader::Accept(char punctuation) {
  if (!Peek().Is(punctuation)) {
    return false;
  }
  Next();
  return true;
}

std::string StatementReader::String(const char* what) {
  if (Peek().kind != TokenKind::String) {
    throw ScriptError(Peek().location, std::string("expected ") + what + " in quotes but found " +
                                           Peek().Describe());
  }
  return Next().text;
}

// The caller keeps the answer and passes it to CloseBlock.
SourceLocation StatementReader::OpenBlock(const char* what) {
  if (!Peek().IsKeyword("BEGIN") && !Peek().Is('{')) {
    throw ScriptError(Peek().location, std::string("expected BEGIN or '{' to open ") + what +
                                           " but found " + Peek().Describe());
  }
  return Next().location;
}

bool StatementReader::CloseBlock(const SourceLocation& opened, const char* what) {
  // Tested first so that a caller looping until the block closes cannot run on at the end of the
  // script.
  if (Peek().kind == TokenKind::End) {
    throw ScriptError(Peek().location, std::string(what) + " opened at line " +
                                           std::to_string(opened.line) + " is not closed with END");
  }
  // Either closing form is accepted, whichever one opened the block. Otherwise the token stays for
  // the caller to read as the next statement.
  if (!Peek().IsKeyword("END") && !Peek().Is('}')) {
    return false;
  }
  Next();
  return true;
}

}  // namespace desk16::rc
