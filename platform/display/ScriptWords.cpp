/*
 * Splits a line into words and writes words back in the form Split reads. Each word carries a
 * quoted flag, which lets the parser tell a name from a keyword spelled the same way. Quote and
 * Join add quotes only where NeedsQuotes asks for them, and ReadQuoted undoes their escapes.
 */
#include "platform/display/ScriptWords.h"

#include <cctype>
#include <stdexcept>

namespace desk16 {
namespace {

bool IsBlank(char character) {
  return character == ' ' || character == '\t';
}

// Words a reader would take for something else than a name when written bare.
bool NeedsQuotes(std::string_view text) {
  // These are the bare words ScriptParser gives a meaning to in targets, expectations and buttons;
  // a new keyword there belongs here too.
  static const std::vector<std::string_view> keywords = {
      "in",      "menu",      "focus", "grayed", "enabled",
      "checked", "unchecked", "left",  "right",  "middle"};
  if (text.empty() || text.front() == '"' || text.front() == '#' ||
      std::isdigit(static_cast<unsigned char>(text.front())) != 0) {
    return true;
  }
  for (std::string_view keyword : keywords) {
    if (text == keyword) {
      return true;
    }
  }
  for (char character : text) {
    if (IsBlank(character) || static_cast<unsigned char>(character) < 0x20) {
      return true;
    }
  }
  return false;
}

}  // namespace

// On entry at is on the opening quote, and on return it is just past the closing one, where Split
// goes on.
ScriptWord ScriptWords::ReadQuoted(std::string_view text, size_t& at) {
  ScriptWord word{{}, true};
  for (++at; at < text.size(); ++at) {
    char character = text[at];
    if (character == '"') {
      ++at;
      if (at < text.size() && !IsBlank(text[at])) {
        throw std::invalid_argument("a blank must follow the closing quote of \"" + word.text +
                                    "\"");
      }
      return word;
    }
    // A backslash escapes only a quote or another backslash; before anything else it is an
    // ordinary character, so "C:\dir" keeps it.
    if (character == '\\' && at + 1 < text.size() &&
        (text[at + 1] == '"' || text[at + 1] == '\\')) {
      character = text[++at];
    }
    word.text += character;
  }
  throw std::invalid_argument("the quote before \"" + word.text + "\" is not closed");
}

std::vector<ScriptWord> ScriptWords::Split(std::string_view text) {
  std::vector<ScriptWord> words;
  size_t at = 0;
  for (;;) {
    while (at < text.size() && IsBlank(text[at])) {
      ++at;
    }
    if (at == text.size()) {
      return words;
    }
    // A quote counts only at the start of a word; inside a bare word, quotes and backslashes are
    // plain characters. Two quotes with nothing between them give an empty word.
    if (text[at] == '"') {
      words.push_back(ReadQuoted(text, at));
      continue;
    }
    size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) {
      ++at;
    }
    words.push_back(ScriptWord{std::string(text.substr(start, at - start)), false});
  }
}

std::string ScriptWords::Quote(std::string_view text) {
  if (!NeedsQuotes(text)) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (char character : text) {
    if (character == '"' || character == '\\') {
      quoted += '\\';
    }
    quoted += character;
  }
  return quoted + "\"";
}

std::string ScriptWords::Join(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    // An empty first word is written as two quotes, so joined is no longer empty and the next word
    // still gets its blank.
    joined += (joined.empty() ? "" : " ") + Quote(word);
  }
  return joined;
}

}  // namespace desk16
