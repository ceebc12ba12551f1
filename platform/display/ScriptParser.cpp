#include "platform/display/ScriptParser.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr uint32_t kLongestWait = 24 * 60 * 60 * 1000;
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

uint32_t ParseNumber(std::string_view word, uint32_t largest, std::string_view what) {
  uint32_t value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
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

KeyChord ParseChord(std::string_view chordText) {
  KeyChord chord;
  size_t start = 0;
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

ScriptAction ParseMouse(MouseGesture gesture, std::string_view verb, std::string_view arguments) {
  std::vector<std::string_view> words = SplitWords(arguments);
  size_t mostWords = gesture == MouseGesture::Move ? 2 : 3;
  if (words.size() < 2 || words.size() > mostWords) {
    throw LineError(Quoted(verb) + " takes " +
                    (gesture == MouseGesture::Move ? "X Y" : "X Y [left|right|middle]"));
  }
  MouseCommand command;
  command.gesture = gesture;
  command.point.x = static_cast<int16_t>(ParseNumber(words[0], kLargestCoordinate, "X"));
  command.point.y = static_cast<int16_t>(ParseNumber(words[1], kLargestCoordinate, "Y"));
  if (words.size() == 3) {
    command.button = ParseButton(words[2]);
  }
  return command;
}

ScriptAction ParseWait(std::string_view arguments) {
  std::vector<std::string_view> words = SplitWords(arguments);
  if (words.size() != 1) {
    throw LineError("\"wait\" takes one number of milliseconds");
  }
  return WaitCommand{ParseNumber(words[0], kLongestWait, "milliseconds")};
}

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
  if (!arguments.empty() && IsBlank(arguments.front())) {
    arguments.remove_prefix(1);
  }
  return std::string(arguments);
}

using LineParser = std::function<ScriptAction(std::string_view verb, std::string_view arguments)>;

const std::map<std::string_view, LineParser>& LineParsers() {
  auto mouse = [](MouseGesture gesture) {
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
  };
  return parsers;
}

}  // namespace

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
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.size() > kMaxLineLength) {
      throw ScriptSyntaxError(
          sourceName, lineNumber,
          "the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
    }
    std::string_view content = TrimStart(line);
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
