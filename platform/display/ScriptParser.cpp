/*
 * Builds a Script in one pass over the text. Parse cuts off a line, ParseLine takes its first word
 * and looks it up in the LineParsers table, and the function found there turns the rest of the
 * line into a ScriptAction. The helpers report a problem by throwing LineError, which carries no
 * position; Parse catches it and throws ScriptSyntaxError with the source name and line number, so
 * the first bad line ends the parse and no partial script is returned. Arguments are read in one
 * of three ways: SplitWords knows only blanks, Words also knows quotes and comments, and type,
 * echo and shot take raw text.
 */
#include "platform/display/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/ScriptWords.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// One day, 86,400,000 ms. ScriptRunner adds a wait to a 32-bit clock reading, and this is about a
// fiftieth of that clock's range.
constexpr uint32_t kLongestWait = 24 * 60 * 60 * 1000;
// The largest int16_t, so the casts in ParseMousePoint cannot change a value that ParseNumber let
// through.
constexpr int kLargestCoordinate = 32767;

// A problem with one line; Parse adds where it was.
class LineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool IsBlank(char character) {
  return character == ' ' || character == '\t';
}

std::string_view TrimStart(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) {
    ++start;
  }
  return text.substr(start);
}

std::string_view Trim(std::string_view text) {
  text = TrimStart(text);
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The words are views into text, so they are valid only as long as the script's own buffer. Quotes
// and # have no meaning here.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = TrimStart(text); !text.empty(); text = TrimStart(text)) {
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) {
      ++end;
    }
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// A short excerpt, escaped: the text may be a huge line, or hold control bytes that would
// drive the terminal, or a NUL that would end the message.
std::string Quoted(std::string_view text) {
  return Diagnostic::QuotedExcerpt(text);
}

// Reads an unsigned decimal number that must fill the whole word. from_chars accepts neither a
// sign nor leading blanks for an unsigned type, so "-5", "12x" and an empty word all end as "is
// not a number".
uint32_t ParseNumber(std::string_view word, uint32_t largest, std::string_view what) {
  uint32_t value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Tested before the general error below, because a number too big for uint32_t also sets error
  // and would otherwise be reported as not a number. A value that fits but exceeds largest counts
  // only when the whole word was digits.
  if (error == std::errc::result_out_of_range ||
      (error == std::errc() && end == word.data() + word.size() && value > largest)) {
    throw LineError(std::string(what) + " " + Quoted(word) + " is too large (at most " +
                    std::to_string(largest) + ")");
  }
  if (error != std::errc() || end != word.data() + word.size()) {
    throw LineError(std::string(what) + " " + Quoted(word) + " is not a number");
  }
  return value;
}

// Splits the chord at each plus sign and looks up every part: "ctrl+s" gives "ctrl" from 0 to 4,
// then start becomes 5 and "s" is the last part. The plus is always a separator, so it cannot name
// a key itself.
KeyChord ParseChord(std::string_view chordText) {
  KeyChord chord;
  size_t start = 0;
  // The bound includes size() so that a trailing plus still yields a last, empty name: for "ctrl+"
  // start is 5, equal to the size. With a plain less-than the chord would pass as "ctrl" alone.
  while (start <= chordText.size()) {
    size_t plus = chordText.find('+', start);
    std::string_view name = chordText.substr(
        start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    const KeyInfo* key = KeyTable::FindByName(name);
    if (key == nullptr) {
      throw LineError(name.empty()
                          ? "empty key name in chord " + Quoted(chordText)
                          : "unknown key " + Quoted(name) + " in chord " + Quoted(chordText));
    }
    chord.push_back(key);
    if (plus == std::string_view::npos) {
      break;
    }
    start = plus + 1;
  }
  return chord;
}

// Each blank-separated word is one chord, kept in the order written. Since SplitWords does the
// cutting, a # after the chords is looked up as a key name rather than starting a comment.
ScriptAction ParseKey(std::string_view arguments) {
  KeyCommand command;
  for (std::string_view word : SplitWords(arguments)) {
    command.chords.push_back(ParseChord(word));
  }
  if (command.chords.empty()) {
    throw LineError("\"key\" needs at least one chord, e.g. key ctrl+s");
  }
  return command;
}

MouseButton ParseButton(std::string_view word) {
  static const std::map<std::string_view, MouseButton> buttons = {
      {"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}};
  auto found = buttons.find(word);
  if (found == buttons.end()) {
    throw LineError("unknown button " + Quoted(word) + " (left, right or middle)");
  }
  return found->second;
}

// Handles the form with coordinates. Move takes exactly two words because it has no button; the
// other gestures may add one as a third word, and otherwise keep the left button that MouseCommand
// starts with.
ScriptAction ParseMousePoint(MouseGesture gesture, std::string_view verb,
                             const std::vector<ScriptWord>& words) {
  size_t mostWords = gesture == MouseGesture::Move ? 2 : 3;
  if (words.size() < 2 || words.size() > mostWords) {
    throw LineError(Quoted(verb) + " takes " +
                    (gesture == MouseGesture::Move ? "X Y" : "X Y [left|right|middle]"));
  }
  MouseCommand command;
  command.gesture = gesture;
  // LooksNumeric lets "-5" come this far, and ParseNumber then refuses it, so a negative
  // coordinate is reported as a bad X or Y instead of being sought as a control's name.
  command.point.x = static_cast<int16_t>(ParseNumber(words[0].text, kLargestCoordinate, "X"));
  command.point.y = static_cast<int16_t>(ParseNumber(words[1].text, kLargestCoordinate, "Y"));
  if (words.size() == 3) {
    command.button = ParseButton(words[2].text);
  }
  return command;
}

// The words of a command that takes words; a lone # starts a comment that runs to the end of the
// line (#2, an id, does not).
std::vector<ScriptWord> Words(std::string_view arguments) {
  std::vector<ScriptWord> words;
  try {
    words = ScriptWords::Split(arguments);
  } catch (const std::invalid_argument& error) {
    // Parse catches only LineError, so the splitter's exception has to be changed into one here to
    // get its line number.
    throw LineError(error.what());
  }
  auto comment = std::find_if(words.begin(), words.end(), [](const ScriptWord& word) {
    return !word.quoted && word.text == "#";
  });
  // Without a comment, find_if returned end() and this erases nothing. The split has already
  // covered the comment's words, so a word in it that opens with a quote must also close it.
  words.erase(comment, words.end());
  return words;
}

// A word that stands for itself only when written without quotes.
bool IsKeyword(const ScriptWord& word, std::string_view keyword) {
  return !word.quoted && word.text == keyword;
}

// A bare #12 is the id 12, up to 65535, while a quoted "#12" is the text itself. The size test
// leaves a single # as text, and a bare #abc fails in ParseNumber as an id that is not a number.
ShownName ParseShownName(const ScriptWord& word) {
  if (!word.quoted && word.text.size() > 1 && word.text.front() == '#') {
    return ShownName{{}, ParseNumber(std::string_view(word.text).substr(1), 0xFFFF, "id")};
  }
  return ShownName{word.text, std::nullopt};
}

// NAME, or NAME in CONTAINER.
TargetName ParseTarget(const std::vector<ScriptWord>& words, std::string_view usage) {
  if (words.size() == 1) {
    return TargetName{ParseShownName(words[0]), std::nullopt};
  }
  // The middle word counts as the separator only when bare, so a quoted "in" there leads to the
  // usage error, as does any other count of words.
  if (words.size() == 3 && IsKeyword(words[1], "in")) {
    return TargetName{ParseShownName(words[0]), ParseShownName(words[2])};
  }
  throw LineError(std::string(usage) + " (quote a name that holds blanks)");
}

// Only the first character after an optional minus is looked at, so a bare 3D counts as a number
// too; a name that begins with a digit has to be quoted. The cast is needed because isdigit is
// undefined for negative char values.
bool LooksNumeric(const ScriptWord& word) {
  std::string_view text = word.text;
  if (!text.empty() && text.front() == '-') {
    text.remove_prefix(1);
  }
  return !word.quoted && !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

// Coordinates, rather than a name: a number first, or a number second (click x 2 is a point
// mistyped, not a control named x).
bool ArePoint(const std::vector<ScriptWord>& words) {
  // An empty list counts as a point so that ParseMousePoint reports the usage; ParseMouse relies
  // on this when it reads words[0] and words.back() afterwards.
  return words.empty() || LooksNumeric(words[0]) ||
         (words.size() >= 2 && !words[0].quoted && LooksNumeric(words[1]));
}

// Tries the forms in a fixed order: coordinates, then a button taken off the end, then a menu
// path, then a name. For click menu File Open right, the button is removed first, which leaves
// File and Open as the path.
ScriptAction ParseMouse(MouseGesture gesture, std::string_view verb, std::string_view arguments) {
  std::vector<ScriptWord> words = Words(arguments);
  if (ArePoint(words)) {
    return ParseMousePoint(gesture, verb, words);
  }
  MouseCommand command;
  command.gesture = gesture;
  static const std::map<std::string_view, MouseButton> buttons = {
      {"left", MouseButton::Left}, {"right", MouseButton::Right}, {"middle", MouseButton::Middle}};
  auto button = buttons.find(words.back().text);
  // At least one word must stay behind as the target, so click left clicks something named left. A
  // quoted last word stays part of the name, and move never takes a button, so an extra word there
  // ends in the usage error.
  if (gesture != MouseGesture::Move && words.size() > 1 && !words.back().quoted &&
      button != buttons.end()) {
    command.button = button->second;
    words.pop_back();
  }
  // A lone menu, with no label after it, falls through and is treated as an ordinary name.
  if (IsKeyword(words[0], "menu") && words.size() > 1) {
    command.target = TargetName{};
    for (size_t at = 1; at < words.size(); ++at) {
      command.target->menuPath.push_back(words[at].text);
    }
    return command;
  }
  std::string usage = Quoted(verb) + " takes X Y, NAME, NAME in CONTAINER or menu LABEL..." +
                      (gesture == MouseGesture::Move ? "" : ", then [left|right|middle]");
  command.target = ParseTarget(words, usage);
  return command;
}

// Every word before a comment is a label, bare or quoted; keywords such as in or menu have no
// special meaning here.
ScriptAction ParseChoose(std::string_view arguments) {
  ChooseCommand command;
  for (ScriptWord& word : Words(arguments)) {
    command.path.push_back(std::move(word.text));
  }
  if (command.path.empty()) {
    throw LineError("\"choose\" needs the labels of a menu item, e.g. choose File Open...");
  }
  return command;
}

// The states an expectation ends with, taken off its words.
std::vector<ExpectedState> TakeStates(std::vector<ScriptWord>& words) {
  static const std::map<std::string_view, ExpectedState> states = {
      {"grayed", ExpectedState::Grayed},
      {"enabled", ExpectedState::Enabled},
      {"checked", ExpectedState::Checked},
      {"unchecked", ExpectedState::Unchecked}};
  std::vector<ExpectedState> taken;
  // Stops at the first word from the end that is quoted or is no state, and always leaves one
  // word, so expect checked looks for something named checked.
  while (words.size() > 1 && !words.back().quoted) {
    auto state = states.find(words.back().text);
    if (state == states.end()) {
      break;
    }
    // The words are read from the back, so inserting at the front restores the written order: for
    // Save enabled checked, checked is taken first, then enabled goes before it, and Save remains.
    taken.insert(taken.begin(), state->second);
    words.pop_back();
  }
  return taken;
}

// Takes the words apart from both ends: a bare menu or focus in front sets the subject, then
// states come off the back, and what is left is the menu path or the target.
ScriptAction ParseExpect(std::string_view arguments) {
  std::vector<ScriptWord> words = Words(arguments);
  ExpectCommand command;
  if (!words.empty() && (IsKeyword(words[0], "menu") || IsKeyword(words[0], "focus"))) {
    command.subject = words[0].text == "menu" ? ExpectSubject::MenuItem : ExpectSubject::Focus;
    words.erase(words.begin());
  }
  // Focus takes no states, so in expect focus grayed the last word is the name.
  if (command.subject != ExpectSubject::Focus) {
    command.states = TakeStates(words);
  }
  // Checked after the subject word is removed, so expect menu with no label is refused here too.
  if (words.empty()) {
    throw LineError(
        "\"expect\" takes NAME [in CONTAINER] [STATE...], menu LABEL... [STATE...] or focus "
        "NAME [in CONTAINER]; a STATE is grayed, enabled, checked or unchecked");
  }
  if (command.subject == ExpectSubject::MenuItem) {
    for (ScriptWord& word : words) {
      command.path.push_back(std::move(word.text));
    }
    return command;
  }
  command.target = ParseTarget(words, "\"expect\" takes NAME or NAME in CONTAINER");
  return command;
}

// Exactly one word is allowed, so wait 500 # pause is refused: comments are not recognised after
// this command.
ScriptAction ParseWait(std::string_view arguments) {
  std::vector<std::string_view> words = SplitWords(arguments);
  if (words.size() != 1) {
    throw LineError("\"wait\" takes one number of milliseconds");
  }
  return WaitCommand{ParseNumber(words[0], kLongestWait, "milliseconds")};
}

// The file name is the whole rest of the line without the blanks around it. Blanks inside it,
// quotes and # are kept as part of the name.
ScriptAction ParseShot(std::string_view arguments) {
  std::string_view file = Trim(arguments);
  if (file.empty()) {
    throw LineError("\"shot\" needs a file name");
  }
  return ShotCommand{std::string(file)};
}

ScriptAction ParseDump(std::string_view arguments) {
  std::vector<std::string_view> words = SplitWords(arguments);
  if (words.size() == 1 && words[0] == "menu") {
    return DumpCommand{DumpSubject::Menu};
  }
  if (words.size() == 1 && words[0] == "windows") {
    return DumpCommand{DumpSubject::Windows};
  }
  throw LineError("\"dump\" takes \"menu\" or \"windows\"");
}

// What follows the command word and the one blank after it, kept exactly as written.
std::string RestOfLine(std::string_view arguments) {
  // Only one blank goes: with three blanks after type, the text begins with two. Blanks at the end
  // stay as well, and an empty text is accepted.
  if (!arguments.empty() && IsBlank(arguments.front())) {
    arguments.remove_prefix(1);
  }
  return std::string(arguments);
}

using LineParser = std::function<ScriptAction(std::string_view verb, std::string_view arguments)>;

// The table is built on the first call and the same map is returned each time, which ParseLine
// needs because it compares an iterator from one call with end() from another. The keys are views
// of string literals, so they never dangle. A new command needs an entry here.
const std::map<std::string_view, LineParser>& LineParsers() {
  auto mouse = [](MouseGesture gesture) {
    // The gesture is captured by value because the inner function outlives this call and stays in
    // the static table.
    return [gesture](std::string_view verb, std::string_view arguments) {
      return ParseMouse(gesture, verb, arguments);
    };
  };
  static const std::map<std::string_view, LineParser> parsers = {
      {"key", [](auto, std::string_view arguments) { return ParseKey(arguments); }},
      {"type", [](auto, std::string_view arguments) { return TypeCommand{RestOfLine(arguments)}; }},
      {"click", mouse(MouseGesture::Click)},
      {"dblclick", mouse(MouseGesture::DoubleClick)},
      {"press", mouse(MouseGesture::Press)},
      {"release", mouse(MouseGesture::Release)},
      {"move", mouse(MouseGesture::Move)},
      {"wait", [](auto, std::string_view arguments) { return ParseWait(arguments); }},
      {"shot", [](auto, std::string_view arguments) { return ParseShot(arguments); }},
      {"dump", [](auto, std::string_view arguments) { return ParseDump(arguments); }},
      {"echo", [](auto, std::string_view arguments) { return EchoCommand{RestOfLine(arguments)}; }},
      {"choose", [](auto, std::string_view arguments) { return ParseChoose(arguments); }},
      {"expect", [](auto, std::string_view arguments) { return ParseExpect(arguments); }},
  };
  return parsers;
}

}  // namespace

// The message has the form source:line: problem, and the line is also kept as a number for Line().
ScriptSyntaxError::ScriptSyntaxError(const std::string& sourceName, int line,
                                     const std::string& problem)
    : std::runtime_error(sourceName + ":" + std::to_string(line) + ": " + problem), line_(line) {}

Script ScriptParser::Parse(std::string_view text, const std::string& sourceName) {
  Script script{sourceName, {}};
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    size_t end = text.find('\n');
    // On a last line without a newline, end is npos and substr takes all that is left; the next
    // statement then empties text and the loop stops. A newline at the very end does not produce
    // an extra line.
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Drops the carriage return of a CRLF ending before the length check, so it is not counted and
    // does not end up in the text of type or echo.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.size() > kMaxLineLength) {
      throw ScriptSyntaxError(
          sourceName, lineNumber,
          "the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
    }
    std::string_view content = TrimStart(line);
    // At the start of a line any # makes it a comment, even #note with no blank, unlike the lone #
    // that Words looks for. The skipped lines have already been counted, so line numbers match the
    // file.
    if (content.empty() || content.front() == '#') {
      continue;
    }
    try {
      script.commands.push_back({lineNumber, ParseLine(content)});
    } catch (const LineError& error) {
      throw ScriptSyntaxError(sourceName, lineNumber, error.what());
    }
  }
  return script;
}

// The line arrives with its leading blanks removed and is not empty, so the verb has at least one
// character. The arguments keep the blank that follows the verb, which RestOfLine expects. Verbs
// match only in the exact lower-case spelling of the table.
ScriptAction ScriptParser::ParseLine(std::string_view line) {
  size_t verbEnd = 0;
  while (verbEnd < line.size() && !IsBlank(line[verbEnd])) {
    ++verbEnd;
  }
  std::string_view verb = line.substr(0, verbEnd);
  auto parser = LineParsers().find(verb);
  if (parser == LineParsers().end()) {
    throw LineError("unknown command " + Quoted(verb));
  }
  return parser->second(verb, line.substr(verbEnd));
}

}  // namespace desk16
