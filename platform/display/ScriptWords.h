// The words of a script command that names things: blanks part them, and a word in double
// quotes keeps its blanks (\" and \\ stand for a quote and a backslash inside). The recorder
// writes names back in the same form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desk16 {

struct ScriptWord {
  std::string text;
  bool quoted = false;  // a quoted word is never a keyword, a number or an id
};

class ScriptWords {
 public:
  // Throws std::invalid_argument for a quote left open or a quoted word run into another.
  static std::vector<ScriptWord> Split(std::string_view text);
  // text as one word that Split reads back as it is, never as a keyword, number or id.
  static std::string Quote(std::string_view text);
  // The words, each quoted where it needs it, parted by blanks: Split reads them back.
  static std::string Join(const std::vector<std::string>& words);

 private:
  static ScriptWord ReadQuoted(std::string_view text, size_t& at);
};

}  // namespace desk16
