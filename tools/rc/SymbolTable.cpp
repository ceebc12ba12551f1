/*
 * Keeps the script's own names in a map and asks the platform's constants only when a name is
 * missing there, so a script's definition hides a constant of the same name.
 */
#include "tools/rc/SymbolTable.h"

#include "platform/kernel/Diagnostic.h"
#include "tools/rc/StyleConstants.h"

namespace desk16::rc {

void SymbolTable::Define(const std::string& name, int64_t value, const SourceLocation& location) {
  auto [existing, added] = defines_.emplace(name, value);
  // Repeating a name with its old value is accepted: 5 and 5 again passes, 5 and then 6 throws.
  if (!added && existing->second != value) {
    throw ScriptError(location, Diagnostic::QuotedExcerpt(name) + " is already defined as " +
                                    std::to_string(existing->second));
  }
}

std::optional<int64_t> SymbolTable::Lookup(const std::string& name) const {
  auto found = defines_.find(name);
  if (found != defines_.end()) {
    return found->second;
  }
  return FindStyleConstant(name);
}

}  // namespace desk16::rc
