// The names a script's numbers may use: its own #defines, then the platform's constants.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/rc/ScriptError.h"

namespace desk16::rc {

class SymbolTable {
 public:
  // A name defined again with another value is a mistake: one of the two uses would be wrong.
  void Define(const std::string& name, int64_t value, const SourceLocation& location);
  std::optional<int64_t> Lookup(const std::string& name) const;
  bool IsDefined(const std::string& name) const { return defines_.count(name) != 0; }

 private:
  std::map<std::string, int64_t> defines_;
};

}  // namespace desk16::rc
