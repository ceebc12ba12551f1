#include "tools/rc/DialogParser.h"

#include <cctype>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"

namespace desk16::rc {

enum class TextField { Present, Absent };

namespace {

// What a dialog is without a STYLE line, and what every control statement adds to its own.
constexpr DWORD kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD kControlStyle = WS_CHILD | WS_VISIBLE;
// The item count of a template is one byte.
constexpr size_t kMostControls = 255;

struct SystemClass {
  const char* name;
  BYTE classByte;
};

constexpr SystemClass kSystemClasses[] = {
    {"BUTTON", DIALOG_CLASS_BUTTON},       {"EDIT", DIALOG_CLASS_EDIT},
    {"STATIC", DIALOG_CLASS_STATIC},       {"LISTBOX", DIALOG_CLASS_LISTBOX},
    {"SCROLLBAR", DIALOG_CLASS_SCROLLBAR}, {"COMBOBOX", DIALOG_CLASS_COMBOBOX},
};

// Class names are matched without regard to ASCII case, as the window system matches them.
BYTE FindSystemClass(std::string name) {
  for (char& character : name) {
    character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  }
  for (const SystemClass& known : kSystemClasses) {
    if (name == known.name) {
      return known.classByte;
    }
  }
  return 0;
}

}  // namespace

struct ControlStatement {
  const char* keyword;
  BYTE classByte;
  DWORD defaultStyle;
  TextField text;
};

namespace {

// The platform's usual defaults for each statement, before the script's own style is added.
constexpr ControlStatement kStatements[] = {
    {"LTEXT", DIALOG_CLASS_STATIC, SS_LEFT | WS_GROUP, TextField::Present},
    {"CTEXT", DIALOG_CLASS_STATIC, SS_CENTER | WS_GROUP, TextField::Present},
    {"RTEXT", DIALOG_CLASS_STATIC, SS_RIGHT | WS_GROUP, TextField::Present},
    {"EDITTEXT", DIALOG_CLASS_EDIT, ES_LEFT | WS_BORDER | WS_TABSTOP, TextField::Absent},
    {"LISTBOX", DIALOG_CLASS_LISTBOX, LBS_NOTIFY | WS_BORDER, TextField::Absent},
    {"PUSHBUTTON", DIALOG_CLASS_BUTTON, BS_PUSHBUTTON | WS_TABSTOP, TextField::Present},
    {"DEFPUSHBUTTON", DIALOG_CLASS_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP, TextField::Present},
    {"CHECKBOX", DIALOG_CLASS_BUTTON, BS_CHECKBOX | WS_TABSTOP, TextField::Present},
    {"RADIOBUTTON", DIALOG_CLASS_BUTTON, BS_RADIOBUTTON | WS_TABSTOP, TextField::Present},
    {"GROUPBOX", DIALOG_CLASS_BUTTON, BS_GROUPBOX, TextField::Present},
};

const ControlStatement* FindStatement(const Token& token) {
  return FindKeyword(kStatements, token);
}

}  // namespace

DialogResource DialogParser::Parse(StatementReader& reader, ResourceName name) {
  DialogParser parser(reader);
  DialogResource dialog;
  dialog.name = std::move(name);
  parser.Rectangle(dialog.x, dialog.y, dialog.width, dialog.height);
  parser.Settings(dialog);
  parser.Controls(dialog);
  return dialog;
}

// STYLE replaces the default style; CAPTION and FONT add the bits they need whatever STYLE says.
void DialogParser::Settings(DialogResource& dialog) {
  std::optional<DWORD> style;
  DWORD added = 0;
  while (!reader_.Peek().IsKeyword("BEGIN") && !reader_.Peek().Is('{')) {
    Token keyword = reader_.Next();
    if (keyword.IsKeyword("STYLE")) {
      style = reader_.Style(0);
    } else if (keyword.IsKeyword("CAPTION")) {
      dialog.caption = reader_.String("the caption");
      added |= WS_CAPTION;
    } else if (keyword.IsKeyword("FONT")) {
      dialog.fontSize = static_cast<WORD>(reader_.Number(0, 0xFFFF, "point size"));
      reader_.Expect(',');
      dialog.fontFace = reader_.String("the font's face name");
      added |= DS_SETFONT;
    } else if (keyword.IsKeyword("MENU")) {
      dialog.menu = MenuName();
    } else if (keyword.IsKeyword("CLASS")) {
      dialog.className = reader_.String("the class name");
    } else {
      throw ScriptError(
          keyword.location,
          "expected STYLE, CAPTION, FONT, MENU, CLASS or BEGIN but found " + keyword.Describe());
    }
  }
  dialog.style = style.value_or(kDefaultDialogStyle) | added;
  if ((dialog.style & DS_SETFONT) != 0 && !dialog.fontSize) {
    throw ScriptError(reader_.Peek().location,
                      "the style has DS_SETFONT but no FONT line gives the font");
  }
}

// The template names a dialog's menu by a string only.
std::string DialogParser::MenuName() {
  Token name = reader_.Next();
  if (name.kind == TokenKind::String ||
      (name.kind == TokenKind::Identifier && !reader_.Symbols().IsDefined(name.text))) {
    return name.text;
  }
  throw ScriptError(name.location, "a dialog's menu is named by a string or a word, not a number");
}

void DialogParser::Controls(DialogResource& dialog) {
  SourceLocation opened = reader_.OpenBlock("the dialog's controls");
  while (!reader_.CloseBlock(opened, "the dialog")) {
    const Token& keyword = reader_.Peek();
    if (dialog.controls.size() == kMostControls) {
      throw ScriptError(keyword.location,
                        "a dialog holds at most " + std::to_string(kMostControls) + " controls");
    }
    if (keyword.IsKeyword("CONTROL")) {
      reader_.Next();
      dialog.controls.push_back(GenericControl());
    } else if (const ControlStatement* statement = FindStatement(keyword)) {
      reader_.Next();
      dialog.controls.push_back(Control(*statement));
    } else {
      throw ScriptError(keyword.location,
                        "expected a control statement or END but found " + keyword.Describe());
    }
  }
}

// [text,] id, x, y, cx, cy [, style]
DialogControl DialogParser::Control(const ControlStatement& statement) {
  DialogControl control;
  control.classByte = statement.classByte;
  if (statement.text == TextField::Present) {
    control.text = reader_.String("the control's text");
    reader_.Expect(',');
  }
  control.id = ControlId();
  reader_.Expect(',');
  Rectangle(control.x, control.y, control.width, control.height);
  control.style = statement.defaultStyle | kControlStyle;
  if (reader_.Accept(',')) {
    control.style = reader_.Style(control.style);
  }
  return control;
}

// CONTROL text, id, class, style, x, y, cx, cy
DialogControl DialogParser::GenericControl() {
  DialogControl control;
  control.text = reader_.String("the control's text");
  reader_.Expect(',');
  control.id = ControlId();
  reader_.Expect(',');
  ControlClass(control);
  reader_.Expect(',');
  control.style = reader_.Style(kControlStyle);
  reader_.Expect(',');
  Rectangle(control.x, control.y, control.width, control.height);
  return control;
}

// A class of the system by its word or its quoted name; any other quoted name as it stands.
void DialogParser::ControlClass(DialogControl& control) {
  Token name = reader_.Next();
  if (name.kind != TokenKind::String && name.kind != TokenKind::Identifier) {
    throw ScriptError(name.location, "expected a control class but found " + name.Describe());
  }
  control.classByte = FindSystemClass(name.text);
  if (control.classByte != 0) {
    return;
  }
  if (name.kind == TokenKind::Identifier || name.text.empty()) {
    throw ScriptError(name.location, "unknown control class " + name.Describe() +
                                         " (BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, "
                                         "COMBOBOX or a quoted class name)");
  }
  // A first byte of 0x80 or more would read back as one of the system's class bytes.
  if (static_cast<unsigned char>(name.text[0]) >= 0x80) {
    throw ScriptError(name.location, "a class name cannot start with a byte of 0x80 or more");
  }
  control.className = name.text;
}

void DialogParser::Rectangle(INT& x, INT& y, INT& width, INT& height) {
  x = Coordinate();
  reader_.Expect(',');
  y = Coordinate();
  reader_.Expect(',');
  width = Coordinate();
  reader_.Expect(',');
  height = Coordinate();
}

INT DialogParser::Coordinate() {
  return static_cast<INT>(reader_.Number(-32768, 32767, "coordinate"));
}

// Ids are WORDs; -1, the usual id of a static that nothing refers to, is 0xFFFF.
WORD DialogParser::ControlId() {
  return static_cast<WORD>(reader_.Number(-32768, 0xFFFF, "control id"));
}

}  // namespace desk16::rc
