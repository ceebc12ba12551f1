// A mistake in a resource script, reported as FILE:LINE:COLUMN: message.
#pragma once

#include <stdexcept>
#include <string>

namespace desk16::rc {

// Where a token starts: the file as it was named, a line and a byte column counted from 1.
struct SourceLocation {
  std::string file;
  int line = 1;
  int column = 1;

  std::string Text() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
  }
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const SourceLocation& location, const std::string& message)
      : std::runtime_error(location.Text() + ": " + message) {}
};

}  // namespace desk16::rc
