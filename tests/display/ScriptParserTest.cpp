/*
 * Checks how script text becomes a list of commands, and what is said about text that cannot be
 * read. Good lines are parsed singly and the command is taken out of the ScriptAction variant with
 * std::get, which throws if another kind came out. Bad ones must raise ScriptSyntaxError with the
 * source name, the line number and a short quoted excerpt. Further tests cover comments, line
 * endings, the byte order mark and the limit on line length.
 */
#include "platform/display/ScriptParser.h"

#include <gtest/gtest.h>

#include "platform/api/keys.h"

namespace desk16 {
namespace {

// Parses text that should hold exactly one command. A wrong count is reported with the line; for
// an empty list at(0) then throws instead of reading past the end.
ScriptAction ParseOne(const std::string& line) {
  Script script = ScriptParser::Parse(line, "test.script");
  EXPECT_EQ(script.commands.size(), 1u) << line;
  return script.commands.at(0).action;
}

TEST(ScriptParserTest, ParsesEveryCommand) {
  // Blanks, however many, separate chords and a plus joins the keys within one, so this line has
  // three chords. The keys keep the order in which they are written.
  auto key = std::get<KeyCommand>(ParseOne("key ctrl+shift+a  alt f10"));
  ASSERT_EQ(key.chords.size(), 3u);
  ASSERT_EQ(key.chords[0].size(), 3u);
  EXPECT_EQ(key.chords[0][0]->virtualKey, VK_CONTROL);
  EXPECT_EQ(key.chords[0][1]->virtualKey, VK_SHIFT);
  EXPECT_EQ(key.chords[0][2]->virtualKey, 'A');
  EXPECT_EQ(key.chords[1][0]->virtualKey, VK_MENU);
  EXPECT_EQ(key.chords[2][0]->virtualKey, VK_F10);

  // Only the one blank after the command is dropped; the second blank and the one at the end
  // belong to the text typed.
  EXPECT_EQ(std::get<TypeCommand>(ParseOne("type  Hello, world ")).text, " Hello, world ");
  EXPECT_EQ(std::get<TypeCommand>(ParseOne("type")).text, "");
  EXPECT_EQ(std::get<EchoCommand>(ParseOne("echo step 1: done")).text, "step 1: done");
  EXPECT_EQ(std::get<WaitCommand>(ParseOne("wait 250")).milliseconds, 250u);
  // A file name, unlike typed text, loses the blanks around it but keeps those inside.
  EXPECT_EQ(std::get<ShotCommand>(ParseOne("shot  out dir/a.png ")).file, "out dir/a.png");
  EXPECT_EQ(std::get<DumpCommand>(ParseOne("dump menu")).subject, DumpSubject::Menu);
  EXPECT_EQ(std::get<DumpCommand>(ParseOne("dump windows")).subject, DumpSubject::Windows);

  struct MouseCase {
    const char* line;
    MouseGesture gesture;
    int16_t x, y;
    MouseButton button;
  };
  // Without a button word the left button is meant. A move takes no button at all, and its field
  // stays at left.
  const MouseCase mice[] = {
      {"click 10 20", MouseGesture::Click, 10, 20, MouseButton::Left},
      {"click 10 20 right", MouseGesture::Click, 10, 20, MouseButton::Right},
      {"dblclick 5 6", MouseGesture::DoubleClick, 5, 6, MouseButton::Left},
      {"press 1 2 middle", MouseGesture::Press, 1, 2, MouseButton::Middle},
      {"release 3 4", MouseGesture::Release, 3, 4, MouseButton::Left},
      {"move 639 479", MouseGesture::Move, 639, 479, MouseButton::Left},
  };
  for (const MouseCase& expected : mice) {
    auto mouse = std::get<MouseCommand>(ParseOne(expected.line));
    EXPECT_EQ(mouse.gesture, expected.gesture) << expected.line;
    EXPECT_EQ(mouse.point.x, expected.x) << expected.line;
    EXPECT_EQ(mouse.point.y, expected.y) << expected.line;
    EXPECT_EQ(mouse.button, expected.button) << expected.line;
  }
}

// How a named target reads back: item, then the container after "in", ids written #N.
std::string Written(const TargetName& target) {
  // Brackets mark a text and a bare # an id, so the name "#2" reads back as [#2] and the id 2 as
  // #2. A name that has brackets itself shows them doubled.
  auto name = [](const ShownName& shown) {
    return shown.id ? "#" + std::to_string(*shown.id) : "[" + shown.text + "]";
  };
  return name(target.item) + (target.container ? " in " + name(*target.container) : "");
}

TEST(ScriptParserTest, ParsesNamedTargetsChoicesAndExpectations) {
  struct MouseCase {
    const char* line;
    std::string target;
    MouseButton button;
  };
  // Quotes make a word a plain name where it would otherwise mean something: "right" is not a
  // button, "in" does not start a container, "#2" is no id. Outside quotes, # with a blank after
  // it starts a comment, while #2 is an id. The last row has the form in which InputRecorder
  // writes a named click.
  const MouseCase mice[] = {
      {"click Cancel", "[Cancel]", MouseButton::Left},
      {"click Cancel right", "[Cancel]", MouseButton::Right},
      {"click \"File name:\"", "[File name:]", MouseButton::Left},
      {"click \"right\"", "[right]", MouseButton::Left},
      {"click \"42\" middle", "[42]", MouseButton::Middle},
      {"click #2", "#2", MouseButton::Left},
      {"click \"#2\"", "[#2]", MouseButton::Left},
      {"dblclick [sub] in Directories:", "[[sub]] in [Directories:]", MouseButton::Left},
      {"press \"say \\\"hi\\\"\" in #7", "[say \"hi\"] in #7", MouseButton::Left},
      {"move \"in\"", "[in]", MouseButton::Left},
      {"click Cancel right # at 449 239", "[Cancel]", MouseButton::Right},
  };
  for (const MouseCase& expected : mice) {
    auto mouse = std::get<MouseCommand>(ParseOne(expected.line));
    // Checked first, since the next line reads through the optional.
    ASSERT_TRUE(mouse.target) << expected.line;
    EXPECT_EQ(Written(*mouse.target), expected.target) << expected.line;
    EXPECT_EQ(mouse.button, expected.button) << expected.line;
  }

  // Two numbers are a point, so no target is set and the comment's name is ignored.
  auto point = std::get<MouseCommand>(ParseOne("click 449 239 # Cancel"));
  EXPECT_FALSE(point.target);
  EXPECT_EQ(point.point.x, 449);

  // Menu labels go into the target's menuPath, one entry for each word or quoted string.
  auto onMenu = std::get<MouseCommand>(ParseOne("release menu File \"Open...\""));
  EXPECT_EQ(onMenu.target->menuPath, (std::vector<std::string>{"File", "Open..."}));

  auto choose = std::get<ChooseCommand>(ParseOne("choose File \"1 /home/ann/a.pas\""));
  EXPECT_EQ(choose.path, (std::vector<std::string>{"File", "1 /home/ann/a.pas"}));

  // The quoted "checked" is still a label; the bare words after it are states, kept in the order
  // written.
  auto item = std::get<ExpectCommand>(ParseOne("expect menu File \"checked\" grayed checked"));
  EXPECT_EQ(item.subject, ExpectSubject::MenuItem);
  EXPECT_EQ(item.path, (std::vector<std::string>{"File", "checked"}));
  EXPECT_EQ(item.states,
            (std::vector<ExpectedState>{ExpectedState::Grayed, ExpectedState::Checked}));
  auto focus = std::get<ExpectCommand>(ParseOne("expect focus Files: in Open"));
  EXPECT_EQ(focus.subject, ExpectSubject::Focus);
  EXPECT_EQ(Written(focus.target), "[Files:] in [Open]");
  // The last word is a state, not a part of the window's name.
  auto shown = std::get<ExpectCommand>(ParseOne("expect OK enabled"));
  EXPECT_EQ(shown.subject, ExpectSubject::Window);
  EXPECT_EQ(Written(shown.target), "[OK]");
  EXPECT_EQ(shown.states, std::vector<ExpectedState>{ExpectedState::Enabled});
}

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  Script script = ScriptParser::Parse(
      "# a demo\r\n\n   \t\n  echo one\r\n\t# indented comment\nwait 5", "demo.script");
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].line, 4);
  EXPECT_EQ(std::get<EchoCommand>(script.commands[0].action).text, "one");
  EXPECT_EQ(script.commands[1].line, 6);
  EXPECT_EQ(script.sourceName, "demo.script");
  EXPECT_TRUE(ScriptParser::Parse("", "empty").commands.empty());
}

TEST(ScriptParserTest, ABadLineNamesItsLineAndTheProblem) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // Command names are matched with their case, so "Click" is unknown. Coordinates take no sign and
  // stop at 32767, the largest int16_t; 99999999999 does not fit in 32 bits.
  const Case cases[] = {
      {"clik 1 2", "unknown command \"clik\""},
      {"Click 1 2", "unknown command \"Click\""},
      {"key", "needs at least one chord"},
      {"key ctrl+", "empty key name in chord \"ctrl+\""},
      {"key ctrl+foo", "unknown key \"foo\" in chord \"ctrl+foo\""},
      {"click 1", "\"click\" takes X Y [left|right|middle]"},
      {"click 1 2 left extra", "takes X Y"},
      {"click x 2", "X \"x\" is not a number"},
      {"click -1 2", "X \"-1\" is not a number"},
      {"click 1 40000", "Y \"40000\" is too large (at most 32767)"},
      {"click 1 2 side", "unknown button \"side\""},
      {"move 1 2 left", "\"move\" takes X Y"},
      {"wait", "\"wait\" takes one number"},
      {"wait 1.5", "milliseconds \"1.5\" is not a number"},
      {"wait 99999999999", "is too large"},
      {"shot", "\"shot\" needs a file name"},
      {"dump", "\"dump\" takes \"menu\" or \"windows\""},
      {"dump screen", "\"dump\" takes"},
      {"click File name:", "\"click\" takes X Y, NAME, NAME in CONTAINER or menu LABEL..."},
      {"click \"File name:", "the quote before \"File name:\" is not closed"},
      {"click \"a\"b", "a blank must follow the closing quote"},
      {"click #x", "id \"x\" is not a number"},
      {"choose", "\"choose\" needs the labels of a menu item"},
      {"expect", "\"expect\" takes NAME"},
  };
  for (const Case& test : cases) {
    std::string text = "echo fine\n\n" + std::string(test.line) + "\necho never\n";
    try {
      ScriptParser::Parse(text, "bad.script");
      ADD_FAILURE() << "accepted: " << test.line;
    } catch (const ScriptSyntaxError& error) {
      EXPECT_EQ(error.Line(), 3) << test.line;
      std::string message = error.what();
      // Found at position 0 or not at all, so the message must begin with the place.
      EXPECT_EQ(message.rfind("bad.script:3: ", 0), 0u) << message;
      EXPECT_NE(message.find(test.problem), std::string::npos) << message;
    }
  }
}

TEST(ScriptParserTest, SkipsALeadingByteOrderMark) {
  // The mark stands in a literal of its own because a hex escape takes every hex digit that
  // follows: joined to "echo", the \xBF would swallow the e and the c.
  Script script = ScriptParser::Parse(
      "\xEF\xBB\xBF"
      "echo hi\n",
      "marked.script");
  ASSERT_EQ(script.commands.size(), 1u);
  EXPECT_EQ(std::get<EchoCommand>(script.commands[0].action).text, "hi");
}

// Gives the message of the error, or a text no error has, so that a script wrongly accepted shows
// up in the comparison.
std::string SyntaxErrorOf(std::string_view text) {
  try {
    ScriptParser::Parse(text, "bad.script");
  } catch (const ScriptSyntaxError& error) {
    return error.what();
  }
  return "(accepted)";
}

TEST(ScriptParserTest, RefusesALineLongerThanTheLimit) {
  // "echo " takes 5 bytes, so with the limit of 4096 there are 4091 x's and the line is exactly as
  // long as allowed.
  std::string longest = "echo " + std::string(ScriptParser::kMaxLineLength - 5, 'x');
  EXPECT_EQ(ScriptParser::Parse(longest, "long.script").commands.size(), 1u);
  // The CR of a CRLF ending belongs to the ending, not to the line.
  EXPECT_EQ(ScriptParser::Parse(longest + "\r\n" + longest + "\r\n", "long.script").commands.size(),
            2u);
  // One more x crosses the limit, and the error names the second line, where it stands.
  EXPECT_EQ(SyntaxErrorOf("echo ok\n" + longest + "x\n"),
            "bad.script:2: the line is longer than 4096 bytes");
}

// The message quotes a short excerpt, escaped: no control byte reaches the terminal and a NUL
// does not end the message.
TEST(ScriptParserTest, QuotesAShortEscapedExcerptOfTheBadText) {
  using namespace std::string_literals;
  // The s suffix keeps the whole literal, where a plain C string would end at the NUL. The excerpt
  // ends at the blank, as only the command word is quoted; control bytes become \x and two digits,
  // quote and backslash get a backslash before them.
  EXPECT_EQ(SyntaxErrorOf("a\0b\x1b[2J\x7f\"\\ 1"s),
            "bad.script:1: unknown command \"a\\x00b\\x1b[2J\\x7f\\\"\\\\\"");
  std::string message = SyntaxErrorOf("\xC3\xA9" + std::string(4000, 'z'));
  // The excerpt holds 40 bytes, not characters: the two bytes of the accented letter leave room
  // for 38 z's. The dots after the closing quote say that something was cut.
  EXPECT_EQ(message, "bad.script:1: unknown command \"\xC3\xA9" + std::string(38, 'z') + "\"...");
  // Here 40 z's fill the excerpt, so the accented letter after them is left out whole.
  EXPECT_EQ(SyntaxErrorOf("z" + std::string(39, 'z') + "\xC3\xA9"),
            "bad.script:1: unknown command \"" + std::string(40, 'z') + "\"...");
}

}  // namespace
}  // namespace desk16
