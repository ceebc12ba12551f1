/*
 * Feeds small scripts held in memory to the resource compiler and compares the result byte for
 * byte, or the error message character for character. CompileFiles stands a map of file names in
 * for the disk, and ErrorOf turns a thrown ScriptError into text so that mistakes can be tabled.
 * Item, Popup and MenuTemplate build the expected menu bytes independently of the compiler. The
 * remaining tests cover resource names, the generated comment and the limit on dialog controls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "platform/api/menu.h"
#include "tools/rc/ResourceCompiler.h"

namespace {

using desk16::rc::CompiledScript;
using desk16::rc::ResourceCompiler;
using desk16::rc::ScriptError;
using Files = std::map<std::string, std::string>;

// Compiles "main.rc" out of files, touching no disk.
CompiledScript CompileFiles(const Files& files, std::vector<std::filesystem::path> folders = {}) {
  // Paths are matched as exact text, so a key such as "sub/b.h" must be spelled as the compiler
  // joins it. A name not in the map gives nullopt, the answer for a file that cannot be read. The
  // map is held by reference, which is enough because the reader is used for the Compile call
  // below.
  auto reader = [&files](const std::filesystem::path& path) -> std::optional<std::string> {
    auto found = files.find(path.string());
    return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  return ResourceCompiler::Compile("main.rc", folders, reader);
}

// No include folders are passed, so the mistake cases can only include files that lie beside the
// script.
std::string ErrorOf(const Files& files) {
  try {
    CompileFiles(files);
  } catch (const ScriptError& error) {
    return error.what();
  }
  // A script that wrongly compiles gives this text, which matches no expected message and so fails
  // the comparison.
  return "(compiled)";
}

using Bytes = std::vector<BYTE>;

// An ordinary item is a flags word, an id word and the text with a closing NUL, each word with its
// low byte first. Item(MF_END, 1, "a") gives 80 00 01 00 61 00.
Bytes Item(UINT flags, UINT id, const std::string& text) {
  Bytes bytes = {LOBYTE(flags), HIBYTE(flags), LOBYTE(id), HIBYTE(id)};
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// A drop-down has no id word: the text follows the flags directly. Its own items come straight
// after it in the list, up to the one that carries MF_END.
Bytes Popup(UINT flags, const std::string& text) {
  flags |= MF_POPUP;
  Bytes bytes = {LOBYTE(flags), HIBYTE(flags)};
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// The template starts with two zero words as its header. The items follow as one flat run without
// lengths or counts, so the nesting can be read only from MF_POPUP and MF_END, and a misplaced
// flag changes the whole tree.
Bytes MenuTemplate(const std::vector<Bytes>& items) {
  Bytes bytes = {0, 0, 0, 0};
  for (const Bytes& item : items) {
    bytes.insert(bytes.end(), item.begin(), item.end());
  }
  return bytes;
}

TEST(ResourceCompiler, MenuScriptsGiveTheirTemplates) {
  struct Case {
    const char* what;
    Files files;
    Bytes expected;
  };
  // In the nested case MF_END sits on "&Sub", "x" and "&Help", the last items of their levels, and
  // not on "&File". In the expression case a define stands for its value, not its text: NEXT is
  // (100 + 2) | 1 = 103, so NEXT - BASE is 3. Plus binds tighter than the bar: 5 + 0x0F is 0x14,
  // and with 0x30 it makes 0x34. The include case adds 1, 10 and 100 from three headers to get
  // 111.
  const Case cases[] = {
      {"one item",
       {{"main.rc", "M MENU BEGIN MENUITEM \"a\", 1 END"}},
       MenuTemplate({Item(MF_END, 1, "a")})},
      {"end flags on the last item of every level, separators, options",
       {{"main.rc", R"(M MENU {
            POPUP "&File" {
              MENUITEM "&New", 101
              MENUITEM SEPARATOR
              POPUP "&Sub", GRAYED { MENUITEM "x", 7, CHECKED MENUBARBREAK }
            }
            MENUITEM "&Help", 9, INACTIVE, MENUBREAK
          })"}},
       MenuTemplate({Popup(0, "&File"), Item(0, 101, "&New"), Item(MF_SEPARATOR, 0, ""),
                     Popup(MF_GRAYED | MF_END, "&Sub"),
                     Item(MF_CHECKED | MF_MENUBARBREAK | MF_END, 7, "x"),
                     Item(MF_DISABLED | MF_MENUBREAK | MF_END, 9, "&Help")})},
      {"comments, escapes and keywords in any case",
       {{"main.rc",
         "// menu\nM menu /* a\n block */ begin\n"
         "  menuitem \"a\\tb\\\\c\\\"d\\x41\\xc3\\xA9\", 0x10 // id\nend\n"}},
       MenuTemplate({Item(MF_END, 16, "a\tb\\c\"dA\xC3\xA9")})},
      {"a byte order mark before the first line",
       {{"main.rc", "\xEF\xBB\xBFM MENU BEGIN MENUITEM \"a\", 1 END"}},
       MenuTemplate({Item(MF_END, 1, "a")})},
      {"defines and expressions",
       {{"main.rc",
         "#define BASE 100\n#define NEXT (BASE + 2) | 1\n#define NEG -1\n"
         "M MENU BEGIN\n MENUITEM \"a\", NEXT - BASE\n MENUITEM \"b\", BASE+NEG\n"
         " MENUITEM \"c\", -(-5) + 0x0F | 0x30\nEND"}},
       MenuTemplate({Item(0, 3, "a"), Item(0, 99, "b"), Item(MF_END, 0x34, "c")})},
      {"includes beside the including file and in the include folder, once with #pragma once",
       {{"main.rc",
         "#include \"sub/a.h\"\n#include \"c.h\"\n#include \"sub/a.h\"\n"
         "M MENU BEGIN MENUITEM \"a\", A + B + C END"},
        {"sub/a.h", "#pragma once\n#include \"b.h\"\n#define A 1\n"},
        {"sub/b.h", "#define B 10\n"},
        {"inc/c.h", "#define C 100\n"}},
       MenuTemplate({Item(MF_END, 111, "a")})},
  };
  for (const Case& test : cases) {
    // Every case gets the folder "inc", but only the last one has a file there.
    CompiledScript compiled = CompileFiles(test.files, {"inc"});
    // Must stop the test on a mismatch, because the lines below index the first resource.
    ASSERT_EQ(compiled.resources.size(), 1u) << test.what;
    EXPECT_EQ(compiled.resources[0].type, desk16::ResourceType::Menu) << test.what;
    EXPECT_EQ(compiled.resources[0].bytes, test.expected) << test.what;
  }
}

TEST(ResourceCompiler, NamesAreWordsStringsOrNumbersAndFilesReadAreListed) {
  // "Word" names both a menu and a dialog here, which is allowed because names need to differ only
  // within one type. IDM_NAMED is a define, so it becomes the number 0x20 and not a text name.
  CompiledScript compiled =
      CompileFiles({{"main.rc",
                     "#include \"ids.h\"\nWord MENU { MENUITEM \"a\", 1 }\n"
                     "\"Two words\" MENU { MENUITEM \"a\", 1 }\n12 MENU { MENUITEM \"a\", 1 }\n"
                     "IDM_NAMED MENU { MENUITEM \"a\", 1 }\nWord DIALOG 0, 0, 1, 1 { }\n"},
                    {"ids.h", "#define IDM_NAMED 0x20\n"}});
  ASSERT_EQ(compiled.resources.size(), 5u);
  EXPECT_EQ(compiled.resources[0].name.text, "Word");
  EXPECT_FALSE(compiled.resources[0].name.number);
  EXPECT_EQ(compiled.resources[1].name.text, "Two words");
  EXPECT_EQ(compiled.resources[2].name.number, 12);
  EXPECT_EQ(compiled.resources[3].name.number, 0x20);
  EXPECT_EQ(compiled.resources[4].type, desk16::ResourceType::Dialog);
  // The script comes first and then what it includes, in reading order.
  EXPECT_EQ(compiled.files, (std::vector<std::filesystem::path>{"main.rc", "ids.h"}));
}

// Lines and columns count from 1, and a mistake inside an included file is placed in that file.
// The cases compare the complete message, so a change of wording in the compiler needs a change
// here.
TEST(ResourceCompiler, MistakesNameTheirFileLineAndColumn) {
  struct Case {
    Files files;
    std::string expected;
  };
  // Sixteen drop-downs are opened, one more than allowed. The first POPUP stands at column 14 and
  // each takes 12 characters, so the sixteenth is at 14 + 15 * 12 = 194, the column its case
  // expects.
  const char* deep =
      "M MENU BEGIN POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" {"
      " POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP "
      "\"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" { POPUP \"p\" {";
  // The script with a raw NUL is built with an explicit length of 34, since a string made from the
  // bare literal would end at that byte. Its column 25 points at the NUL itself, behind the quote
  // at 23 and the "a" at 24.
  const Case cases[] = {
      {{{"main.rc", "M MENU BEGIN\n  BOGUS\nEND"}},
       "main.rc:2:3: expected MENUITEM, POPUP or END but found \"BOGUS\""},
      {{{"main.rc", "M MENU BEGIN\n  MENUITEM \"a\", 1\n"}},
       "main.rc:3:1: the menu opened at line 1 is not closed with END"},
      {{{"main.rc", "M MENU BEGIN\n  POPUP \"a\" { }\nEND"}},
       "main.rc:2:13: a menu needs at least one item"},
      {{{"main.rc", "M MENU BEGIN MENUITEM \"a, 1 END"}},
       "main.rc:1:23: string is not closed with \""},
      {{{"main.rc", "M MENU BEGIN MENUITEM \"a\\x00\", 1 END"}},
       "main.rc:1:25: a string cannot hold a NUL byte"},
      {{{"main.rc", std::string("M MENU BEGIN MENUITEM \"a\0b\", 1 END", 34)}},
       "main.rc:1:25: a string cannot hold a NUL byte"},
      {{{"main.rc", std::string("M MENU BEGIN MENUITEM \"a\", 1\x01 END")}},
       "main.rc:1:29: unexpected byte 0x01"},
      {{{"main.rc", "M MENU BEGIN MENUITEM \"a\\q\", 1 END"}},
       "main.rc:1:25: unknown escape sequence in string"},
      {{{"main.rc", "M MENU BEGIN\n MENUITEM \"a\", IDM_MISSING\nEND"}},
       "main.rc:2:16: unknown name \"IDM_MISSING\""},
      {{{"main.rc", "M MENU BEGIN\n MENUITEM \"a\", 70000\nEND"}},
       "main.rc:2:16: command id 70000 is out of range (0 to 65535)"},
      {{{"main.rc", "M MENU BEGIN\n MENUITEM \"a\", 1, BOLD\nEND"}},
       "main.rc:2:19: expected GRAYED, INACTIVE, CHECKED, MENUBARBREAK or MENUBREAK after MENUITEM "
       "but found \"BOLD\""},
      {{{"main.rc", "M MENU BEGIN\n MENUITEM \"a\", NOT 1\nEND"}},
       "main.rc:2:16: NOT belongs in a style, not in a number"},
      {{{"main.rc", "M MENU BEGIN MENUITEM \"a\", 12ab END"}}, "main.rc:1:28: malformed number"},
      {{{"main.rc", "M MENU BEGIN MENUITEM \"a\", 0x100000000 END"}},
       "main.rc:1:28: number is too large (at most 0xFFFFFFFF)"},
      {{{"main.rc", "/* open\n\nM MENU"}}, "main.rc:1:1: comment is not closed with */"},
      {{{"main.rc", "M MENU BEGIN MENUITEM \"a\", 1 @ END"}},
       "main.rc:1:30: unexpected character '@'"},
      {{{"main.rc", "#include \"ids.h\"\n"}, {"ids.h", "#define A 1\n#define B A +\n"}},
       "ids.h:2:13: expected a number but found the end of the line"},
      {{{"main.rc", "#include \"ids.h\"\n"}, {"ids.h", "#define A 1\n#define A 2\n"}},
       "ids.h:2:9: \"A\" is already defined as 1"},
      {{{"main.rc", "#define A 1 2\n"}}, "main.rc:1:13: unexpected number 2 after the value of A"},
      {{{"main.rc", "#define A\n"}}, "main.rc:1:9: #define A needs a value"},
      {{{"main.rc", "\n  #include \"missing.h\"\n"}},
       "main.rc:2:12: cannot find the included file \"missing.h\""},
      {{{"main.rc", "#include \"self.h\"\n"}, {"self.h", "#include \"self.h\"\n"}},
       "self.h:1:2: #include nests deeper than 32 files"},
      {{{"main.rc", "#ifdef A\n#endif\n"}},
       "main.rc:1:2: unknown directive \"#ifdef\" (only #include, #define and #pragma)"},
      {{{"main.rc", "M MENU { MENUITEM \"a\", 1 } #define A 1\n"}},
       "main.rc:1:28: a '#' directive must start its own line"},
      {{{"main.rc", "M MENU { MENUITEM \"a\", 1 }\nm MENU { MENUITEM \"a\", 1 }"}},
       "main.rc:2:1: the script already has a menu named \"m\""},
      {{{"main.rc", "0 MENU { MENUITEM \"a\", 1 }"}},
       "main.rc:1:1: a resource number lies in 1 to 65535, not 0"},
      {{{"main.rc", "M ACCELERATORS { }"}},
       "main.rc:1:3: expected MENU or DIALOG after the name \"M\" but found \"ACCELERATORS\""},
      {{{"main.rc", std::string(deep) + " MENUITEM \"a\", 1 } } } } } } } } } } } } } } } } END"}},
       "main.rc:1:194: drop-downs nest at most 15 deep"},
      {{{"main.rc", "D DIALOG 0, 0, 10\nBEGIN\nEND"}},
       "main.rc:2:1: expected ',' but found \"BEGIN\""},
      {{{"main.rc", "D DIALOG 0, 0, 10, 40000 { }"}},
       "main.rc:1:20: coordinate 40000 is out of range (-32768 to 32767)"},
      {{{"main.rc", "D DIALOG 0, 0, 10, 10\nCAPTON \"x\"\n{ }"}},
       "main.rc:2:1: expected STYLE, CAPTION, FONT, MENU, CLASS or BEGIN but found \"CAPTON\""},
      {{{"main.rc", "D DIALOG 0, 0, 10, 10\nSTYLE DS_SETFONT\n{ }"}},
       "main.rc:3:1: the style has DS_SETFONT but no FONT line gives the font"},
      {{{"main.rc", "D DIALOG 0, 0, 10, 10 {\n  BUTTON \"x\", 1, 0, 0, 1, 1\n}"}},
       "main.rc:2:3: expected a control statement or END but found \"BUTTON\""},
      {{{"main.rc", "D DIALOG 0, 0, 10, 10 {\n  CONTROL \"x\", 1, SLIDER, 0, 0, 0, 1, 1\n}"}},
       "main.rc:2:19: unknown control class \"SLIDER\" (BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, "
       "COMBOBOX or a quoted class name)"},
      {{{"main.rc",
         "D DIALOG 0, 0, 10, 10 {\n  LTEXT \"x\", 1, 0, 0, 1, 1, WS_CHILD | WS_WIDE\n}"}},
       "main.rc:2:40: unknown name \"WS_WIDE\""},
      {{{"main.rc", "D DIALOG 0, 0, 10, 10 {\n  EDITTEXT \"x\", 1, 0, 0, 1, 1\n}"}},
       "main.rc:2:12: expected a number but found a string"},
      // A huge word is quoted by its first bytes only, and a file name escaped.
      {{{"main.rc", "M MENU BEGIN " + std::string(1 << 20, 'W') + " END"}},
       "main.rc:1:14: expected MENUITEM, POPUP or END but found \"" + std::string(40, 'W') +
           "\"..."},
      {{{"main.rc", "#include \"a\\nb.h\"\n"}},
       "main.rc:1:10: cannot find the included file \"a\\x0ab.h\""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ErrorOf(test.files), test.expected);
  }
}

// The script's file name goes into a comment of the generated source: a line break in it must not
// end the comment and turn the rest of the name into code.
TEST(ResourceCompiler, TheScriptsNameStaysInsideTheGeneratedComment) {
  // The compiled resources are the same for all names; only the name handed to the emitter
  // changes.
  CompiledScript compiled = CompileFiles({{"main.rc", "M MENU { MENUITEM \"a\", 1 }"}});
  for (const char* name : {"a\nint broken;", "a\r\nint broken;", "a\\\nint broken;"}) {
    std::string source = desk16::rc::SourceEmitter::Emit(compiled.resources, name);
    EXPECT_EQ(source.find("\nint broken;"), std::string::npos) << source;
    EXPECT_EQ(source.find("\rint broken;"), std::string::npos) << source;
    // A backslash at the end of a line would join the next line to the comment and swallow the
    // code on it, so the third name must not leave one there.
    EXPECT_EQ(source.find("\\\n"), std::string::npos) << source;
  }
}

// The count of controls is a single byte at offset 4 of the template, so 255 is the largest it can
// hold and a 256th control has to be refused.
TEST(ResourceCompiler, ADialogHoldsAtMost255Controls) {
  std::string script = "D DIALOG 0, 0, 10, 10\nBEGIN\n";
  for (int control = 0; control < 255; ++control) {
    script += "LTEXT \"x\", 1, 0, 0, 1, 1\n";
  }
  EXPECT_EQ(CompileFiles({{"main.rc", script + "END"}}).resources[0].bytes[4], 255);
  EXPECT_EQ(ErrorOf({{"main.rc", script + "LTEXT \"x\", 1, 0, 0, 1, 1\nEND"}}),
            "main.rc:258:1: a dialog holds at most 255 controls");
}

}  // namespace
