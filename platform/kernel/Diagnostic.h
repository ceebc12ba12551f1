// The window system's messages to standard error: one line each, prefixed "desk16: ".
#pragma once

#include <string>
#include <string_view>

namespace desk16 {

class Diagnostic {
 public:
  // Control bytes anywhere in message are escaped as \xNN, so the report stays one line.
  static void Report(std::string_view message);

  // text in double quotes, with quotes, backslashes and control bytes escaped, so that a name
  // holding a line break cannot forge a second line of output.
  static std::string Quoted(std::string_view text);
  // Quoted, of at most the first kExcerptLength bytes (cut at a whole character, "..." after the
  // closing quote marking the cut): for a word of input that may be a huge line.
  static std::string QuotedExcerpt(std::string_view text);

  static constexpr size_t kExcerptLength = 40;
};

}  // namespace desk16
