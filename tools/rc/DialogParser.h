// The body of a NAME DIALOG statement: its place and size, STYLE, CAPTION, FONT, MENU and CLASS
// lines, and a BEGIN ... END block of controls.
#pragma once

#include "tools/rc/ResourceScript.h"
#include "tools/rc/StatementReader.h"

namespace desk16::rc {

// A control statement such as LTEXT: its class and default style (defined with the table).
struct ControlStatement;

class DialogParser {
 public:
  static DialogResource Parse(StatementReader& reader, ResourceName name);

 private:
  explicit DialogParser(StatementReader& reader) : reader_(reader) {}

  void Settings(DialogResource& dialog);
  std::string MenuName();
  void Controls(DialogResource& dialog);
  DialogControl Control(const ControlStatement& statement);
  DialogControl GenericControl();
  void ControlClass(DialogControl& control);
  void Rectangle(INT& x, INT& y, INT& width, INT& height);
  INT Coordinate();
  WORD ControlId();

  StatementReader& reader_;
};

}  // namespace desk16::rc
