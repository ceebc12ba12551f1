// Where a script comes from: a file, or standard input when it is named "-".
#pragma once

#include <stdexcept>
#include <string>

#include "platform/display/Script.h"

namespace desk16 {

class ScriptSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptSource {
 public:
  static constexpr const char* kStandardInput = "-";
  // A script larger than this is refused before any of it is parsed.
  static constexpr size_t kMaxSize = 4 << 20;

  // Reads and parses the whole script before the program starts. Throws ScriptSourceError when
  // it cannot be read and ScriptSyntaxError for a bad line.
  static Script Load(const std::string& name);
  static std::string Read(const std::string& name);
};

}  // namespace desk16
