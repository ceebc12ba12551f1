// A whole resource script: NAME MENU and NAME DIALOG statements, in any order.
#pragma once

#include "tools/rc/ResourceScript.h"
#include "tools/rc/StatementReader.h"

namespace desk16::rc {

class ScriptParser {
 public:
  static ResourceScript Parse(StatementReader& reader);

 private:
  explicit ScriptParser(StatementReader& reader) : reader_(reader) {}

  void Resource();
  ResourceName Name();
  void SkipMemoryOptions();

  StatementReader& reader_;
  ResourceScript script_;
};

}  // namespace desk16::rc
