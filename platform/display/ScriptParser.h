// Turns the text of a script into commands, checking every line before any of them runs, so that
// a mistake on the last line stops the run before the program starts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/display/Script.h"

namespace desk16 {

class ScriptSyntaxError : public std::runtime_error {
 public:
  ScriptSyntaxError(const std::string& sourceName, int line, const std::string& problem);
  int Line() const { return line_; }

 private:
  int line_;
};

class ScriptParser {
 public:
  // A longer line is refused, whatever it holds.
  static constexpr size_t kMaxLineLength = 4096;

  // A leading UTF-8 byte order mark is skipped, as editors on some systems write one.
  static Script Parse(std::string_view text, const std::string& sourceName);

 private:
  static ScriptAction ParseLine(std::string_view line);
};

}  // namespace desk16
