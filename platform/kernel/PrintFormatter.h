// The formatting engine behind wvsprintf.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/api/kernel.h"

namespace desk16 {

// Expands a format against a typed argument list. Each conversion takes the next argument; a
// missing argument, or one of the wrong kind, never reads past the list: a number conversion
// then prints 0 and %s or %c print nothing. A null string prints "(null)". A directive the
// window system does not know is copied as it stands and takes no argument.
class PrintFormatter {
 public:
  // Output past limit bytes is not needed by the caller; a few bytes beyond it are kept so that
  // the caller can cut on a character boundary.
  PrintFormatter(std::span<const PrintArgument> arguments, size_t limit);

  std::string Format(std::string_view format);

 private:
  struct Directive {
    bool leftAlign = false;
    bool zeroPad = false;
    size_t width = 0;
    int precision = -1;
    bool isLong = false;
    char type = '\0';
  };

  size_t ParseDirective(std::string_view format, size_t position, Directive& directive) const;
  void EmitDirective(const Directive& directive);
  void EmitNumber(const Directive& directive, const PrintArgument* argument);
  void EmitText(const Directive& directive, std::string_view text);
  void EmitPadded(const Directive& directive, std::string_view sign, std::string_view body);
  const PrintArgument* NextArgument();
  void Append(std::string_view text);
  void AppendRepeated(char character, size_t count);

  std::span<const PrintArgument> arguments_;
  size_t nextArgument_ = 0;
  size_t keep_;
  std::string output_;
};

}  // namespace desk16
