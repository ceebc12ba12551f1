/*
 * Compiles short dialog scripts with the resource compiler and decodes the resulting bytes into
 * plain structs that the tests compare field by field. CompileDialog hands the script to the
 * compiler through a reader callback, then Decode walks the template once from front to back with
 * a TemplateCursor. The format has no offsets, so the fields must be read in exactly the stored
 * order. The cursor reports reads past the end and Decode reports leftover bytes, so a template of
 * the wrong length fails even when its fields look right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "tools/rc/ResourceCompiler.h"

namespace {

// Reads a dialog template as platform/api/resource.h documents it, failing the test on any read
// past the end.
class TemplateCursor {
 public:
  // The cursor keeps a reference, so the byte vector must outlive it.
  explicit TemplateCursor(const std::vector<BYTE>& bytes) : bytes_(bytes) {}

  // Past the end this records a failure and returns 0 without advancing. The zero also ends the
  // loop in Text, so a string without a terminator cannot run on.
  BYTE Byte() {
    EXPECT_LT(offset_, bytes_.size()) << "read past the end";
    return offset_ < bytes_.size() ? bytes_[offset_++] : 0;
  }
  WORD Word() { return static_cast<WORD>(Byte() | (Byte() << 8)); }
  DWORD Dword() { return Word() | (static_cast<DWORD>(Word()) << 16); }
  std::string Text() {
    std::string text;
    for (BYTE byte = Byte(); byte != 0; byte = Byte()) {
      text += static_cast<char>(byte);
    }
    return text;
  }
  bool AtEnd() const { return offset_ == bytes_.size(); }

 private:
  const std::vector<BYTE>& bytes_;
  size_t offset_ = 0;
};

struct DecodedControl {
  WORD x, y, width, height, id;
  DWORD style;
  std::string className;  // "#80" and so on for a class byte
  std::string text;
};

struct DecodedDialog {
  DWORD style;
  WORD x, y, width, height;
  std::string menu, className, caption;
  WORD fontSize = 0;
  std::string fontFace;
  std::vector<DecodedControl> controls;
};

DecodedControl DecodeControl(TemplateCursor& cursor) {
  // A braced initializer evaluates its calls from left to right, so the reads follow the order of
  // the fields. Reordering the members of DecodedControl would change which bytes each one gets.
  DecodedControl control{cursor.Word(),
                         cursor.Word(),
                         cursor.Word(),
                         cursor.Word(),
                         cursor.Word(),
                         cursor.Dword(),
                         "",
                         ""};
  // The first byte decides the form of the class: 0x80 and above is a complete class code, 0 is an
  // empty name, and another value is the first letter of a name whose rest follows.
  BYTE first = cursor.Byte();
  if (first >= 0x80) {
    // The code is written in decimal, so 0x80 becomes "#128". ClassByte builds its expected values
    // in the same way.
    control.className = "#" + std::to_string(first);
  } else if (first != 0) {
    control.className = std::string(1, static_cast<char>(first)) + cursor.Text();
  }
  control.text = cursor.Text();
  // The control ends with a count of extra bytes. It must be 0, because no such bytes are skipped
  // here and the next control would be read from the wrong place.
  EXPECT_EQ(cursor.Byte(), 0) << "extra bytes";
  return control;
}

DecodedDialog Decode(const std::vector<BYTE>& bytes) {
  TemplateCursor cursor(bytes);
  DecodedDialog dialog;
  dialog.style = cursor.Dword();
  // The number of controls is stored between the style and the position, long before the controls
  // themselves.
  BYTE count = cursor.Byte();
  dialog.x = cursor.Word();
  dialog.y = cursor.Word();
  dialog.width = cursor.Word();
  dialog.height = cursor.Word();
  dialog.menu = cursor.Text();
  dialog.className = cursor.Text();
  dialog.caption = cursor.Text();
  // The font size and face are in the template only when this style bit is set. Reading them
  // without it would consume bytes of the first control.
  if ((dialog.style & DS_SETFONT) != 0) {
    dialog.fontSize = cursor.Word();
    dialog.fontFace = cursor.Text();
  }
  for (BYTE index = 0; index < count; ++index) {
    dialog.controls.push_back(DecodeControl(cursor));
  }
  EXPECT_TRUE(cursor.AtEnd()) << "bytes after the last control";
  return dialog;
}

DecodedDialog CompileDialog(const std::string& script) {
  // The reader answers with the script for whatever path it is asked for, so no file on disk is
  // involved.
  auto reader = [&script](const std::filesystem::path&) { return std::optional(script); };
  desk16::rc::CompiledScript compiled =
      desk16::rc::ResourceCompiler::Compile("dialog.rc", {}, reader);
  EXPECT_EQ(compiled.resources.size(), 1u);
  // The size check above does not stop the test, so at(0) is used: it throws if the compiler
  // produced no resource.
  return Decode(compiled.resources.at(0).bytes);
}

std::string ClassByte(BYTE classByte) {
  return "#" + std::to_string(classByte);
}

TEST(DialogTemplate, HeaderHoldsPlaceStyleStringsAndFont) {
  DecodedDialog dialog = CompileDialog(
      "Open DIALOG -5, 10, 200, 100\nSTYLE DS_MODALFRAME | WS_POPUP\nCAPTION \"Open \\\"x\\\"\"\n"
      "FONT 8, \"Helv\"\nMENU Main\nCLASS \"MyDialog\"\nBEGIN\nEND\n");
  // CAPTION and FONT add WS_CAPTION and DS_SETFONT to the bits that the STYLE statement names.
  EXPECT_EQ(dialog.style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT);
  // Positions are stored as 16-bit words, so -5 becomes 65536 - 5 = 65531, or 0xFFFB.
  EXPECT_EQ(dialog.x, 0xFFFB);
  EXPECT_EQ(dialog.y, 10);
  EXPECT_EQ(dialog.width, 200);
  EXPECT_EQ(dialog.height, 100);
  EXPECT_EQ(dialog.menu, "Main");
  EXPECT_EQ(dialog.className, "MyDialog");
  EXPECT_EQ(dialog.caption, "Open \"x\"");
  EXPECT_EQ(dialog.fontSize, 8);
  EXPECT_EQ(dialog.fontFace, "Helv");
  EXPECT_TRUE(dialog.controls.empty());

  DecodedDialog plain = CompileDialog("Plain DIALOG 0, 0, 10, 10 { }");
  // Without a STYLE statement the dialog gets this default style. Braces serve as well as BEGIN
  // and END.
  EXPECT_EQ(plain.style, WS_POPUP | WS_BORDER | WS_SYSMENU);
  EXPECT_EQ(plain.caption, "");
}

TEST(DialogTemplate, EachControlStatementHasItsClassAndDefaultStyle) {
  struct Case {
    const char* statement;
    std::string className;
    DWORD style;
    const char* text;
  };
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // The rows cover the default style of each statement and the ways to change it. NOT clears a
  // default bit: the second EDITTEXT row loses WS_TABSTOP and WS_VISIBLE but keeps WS_BORDER.
  // CONTROL names its class and style before the position; the class may be quoted or bare, and
  // one that is not predefined, such as Note, is stored as text.
  const Case cases[] = {
      {"LTEXT \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_STATIC), kChild | SS_LEFT | WS_GROUP,
       "t"},
      {"CTEXT \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_STATIC), kChild | SS_CENTER | WS_GROUP,
       "t"},
      {"RTEXT \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_STATIC), kChild | SS_RIGHT | WS_GROUP,
       "t"},
      {"EDITTEXT 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_EDIT),
       kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, ""},
      {"LISTBOX 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_LISTBOX), kChild | LBS_NOTIFY | WS_BORDER,
       ""},
      {"PUSHBUTTON \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_BUTTON),
       kChild | BS_PUSHBUTTON | WS_TABSTOP, "t"},
      {"DEFPUSHBUTTON \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_BUTTON),
       kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, "t"},
      {"CHECKBOX \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_BUTTON),
       kChild | BS_CHECKBOX | WS_TABSTOP, "t"},
      {"RADIOBUTTON \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_BUTTON),
       kChild | BS_RADIOBUTTON | WS_TABSTOP, "t"},
      {"GROUPBOX \"t\", 7, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_BUTTON), kChild | BS_GROUPBOX, "t"},
      {"EDITTEXT 7, 1, 2, 3, 4, ES_AUTOHSCROLL | NOT WS_TABSTOP | NOT WS_VISIBLE",
       ClassByte(DIALOG_CLASS_EDIT), WS_CHILD | ES_AUTOHSCROLL | WS_BORDER, ""},
      {"CONTROL \"t\", 7, \"scrollbar\", SBS_VERT, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_SCROLLBAR),
       kChild | SBS_VERT, "t"},
      {"CONTROL \"t\", 7, combobox, 0, 1, 2, 3, 4", ClassByte(DIALOG_CLASS_COMBOBOX), kChild, "t"},
      {"CONTROL \"t\", 7, \"Note\", WS_BORDER, 1, 2, 3, 4", "Note", kChild | WS_BORDER, "t"},
  };
  for (const Case& test : cases) {
    DecodedDialog dialog =
        CompileDialog(std::string("D DIALOG 0, 0, 50, 50\nBEGIN\n  ") + test.statement + "\nEND");
    // This has to stop the test on failure, because the next line indexes the first control.
    ASSERT_EQ(dialog.controls.size(), 1u) << test.statement;
    const DecodedControl& control = dialog.controls[0];
    EXPECT_EQ(control.className, test.className) << test.statement;
    EXPECT_EQ(control.style, test.style) << test.statement;
    EXPECT_EQ(control.text, test.text) << test.statement;
    // The id, position and size are the distinct numbers 7 and 1 to 4, so two fields that were
    // swapped would show up here.
    EXPECT_EQ(control.id, 7) << test.statement;
    EXPECT_EQ(control.x, 1) << test.statement;
    EXPECT_EQ(control.y, 2) << test.statement;
    EXPECT_EQ(control.width, 3) << test.statement;
    EXPECT_EQ(control.height, 4) << test.statement;
  }
}

TEST(DialogTemplate, ControlsFollowInScriptOrderAndIdMinusOneIsFFFF) {
  DecodedDialog dialog = CompileDialog(
      "D DIALOG 0, 0, 50, 50 {\n LTEXT \"&Name:\", -1, 0, 0, 9, 9\n EDITTEXT IDOK + 1, 0, 10, 9, "
      "9\n DEFPUSHBUTTON \"OK\", IDOK, 0, 20, 9, 9\n}");
  ASSERT_EQ(dialog.controls.size(), 3u);
  // The id is a 16-bit word, so -1 is stored as 0xFFFF.
  EXPECT_EQ(dialog.controls[0].id, 0xFFFF);
  // The script gives this id as IDOK + 1, that is 1 + 1 = 2, which is IDCANCEL. The compiler
  // therefore has to evaluate expressions and know the predefined names.
  EXPECT_EQ(dialog.controls[1].id, IDCANCEL);
  EXPECT_EQ(dialog.controls[2].text, "OK");
  EXPECT_EQ(dialog.controls[2].y, 20);
}

}  // namespace
