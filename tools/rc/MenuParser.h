// The body of a NAME MENU statement: POPUP and MENUITEM lines in BEGIN ... END blocks.
#pragma once

#include "tools/rc/ResourceScript.h"
#include "tools/rc/StatementReader.h"

namespace desk16::rc {

class MenuParser {
 public:
  static MenuResource Parse(StatementReader& reader, ResourceName name);

 private:
  explicit MenuParser(StatementReader& reader) : reader_(reader) {}

  std::vector<MenuEntry> Items(int depth);
  MenuEntry Item();
  MenuEntry Popup(int depth);
  UINT Options(const Token& item);

  StatementReader& reader_;
};

}  // namespace desk16::rc
