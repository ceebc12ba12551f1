/*
 * Expands a printf-style format into one bounded string. Format copies literal text and has
 * ParseDirective read what follows each '%'; EmitDirective then takes the next argument and sends
 * it through EmitText or EmitNumber to EmitPadded. Everything is stored by Append and
 * AppendRepeated, which stop at keep_ bytes however wide a field is. Format moves the result out
 * and the argument position is not rewound, so a formatter serves one call.
 */
#include "platform/kernel/PrintFormatter.h"

#include <algorithm>
#include <cstdint>

#include "platform/kernel/Utf8Text.h"

namespace desk16 {
namespace {

// Wider fields than this cannot fit any buffer the 16-bit interface can describe.
constexpr size_t kMaxWidth = 0x10000;

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

size_t ParseCount(std::string_view format, size_t& position) {
  size_t count = 0;
  while (position < format.size() && IsDigit(format[position])) {
    // Clamping at each digit keeps a long run of digits from overflowing, and keeps the result
    // within an int for the precision.
    count = std::min(count * 10 + static_cast<size_t>(format[position] - '0'), kMaxWidth);
    ++position;
  }
  return count;
}

bool IsKnownType(char type) {
  // The view leaves out the literal's terminator, so a NUL type does not count as known.
  return std::string_view("diuxXcs").find(type) != std::string_view::npos;
}

std::string Digits(uint32_t magnitude, char type) {
  const char* digits = type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  uint32_t base = type == 'x' || type == 'X' ? 16 : 10;
  std::string text;
  // Runs at least once, so 0 gives "0". Digits come out lowest first (31 in hex gives 'f', then
  // '1'), hence the reversal.
  do {
    text.push_back(digits[magnitude % base]);
    magnitude /= base;
  } while (magnitude != 0);
  std::reverse(text.begin(), text.end());
  return text;
}

}  // namespace

PrintFormatter::PrintFormatter(std::span<const PrintArgument> arguments, size_t limit)
    : arguments_(arguments), keep_(limit + 4) {}

std::string PrintFormatter::Format(std::string_view format) {
  size_t position = 0;
  while (position < format.size() && output_.size() < keep_) {
    size_t percent = format.find('%', position);
    Append(format.substr(position, percent - position));
    if (percent == std::string_view::npos) {
      break;
    }
    Directive directive;
    size_t end = ParseDirective(format, percent + 1, directive);
    // Neither "%%" nor an unknown type takes an argument. An unknown directive is copied as
    // written, so "%5q" prints "%5q".
    if (directive.type == '%') {
      Append("%");
    } else if (IsKnownType(directive.type)) {
      EmitDirective(directive);
    } else {
      Append(format.substr(percent, end - percent));
    }
    position = end;
  }
  return std::move(output_);
}

// Reads "[-0]...[width][.precision][l]type" after the '%'; answers the position after it.
size_t PrintFormatter::ParseDirective(std::string_view format, size_t position,
                                      Directive& directive) const {
  // Flags may repeat and come in either order. A leading zero is taken here, so "%08d" means zero
  // padding and width 8.
  for (; position < format.size(); ++position) {
    if (format[position] == '-') {
      directive.leftAlign = true;
    } else if (format[position] == '0') {
      directive.zeroPad = true;
    } else {
      break;
    }
  }
  directive.width = ParseCount(format, position);
  if (position < format.size() && format[position] == '.') {
    ++position;
    // A '.' without digits gives precision 0, which differs from no precision at all, kept as a
    // negative value.
    directive.precision = static_cast<int>(ParseCount(format, position));
  }
  if (position < format.size() && format[position] == 'l') {
    directive.isLong = true;
    ++position;
  }
  if (position < format.size()) {
    directive.type = format[position++];
  }
  return position;
}

void PrintFormatter::EmitDirective(const Directive& directive) {
  // The argument is used up even when its kind does not fit the type, so later directives keep
  // their places. A missing or unfitting argument prints as empty text, or as 0 for a number.
  const PrintArgument* argument = NextArgument();
  bool isString = argument != nullptr && argument->GetKind() == PrintArgument::Kind::String;
  if (directive.type == 's') {
    const char* text = isString ? argument->Text() : "";
    EmitText(directive, text != nullptr ? text : "(null)");
  } else if (directive.type == 'c') {
    auto byte = static_cast<char>(argument != nullptr && !isString ? argument->Number() : 0);
    EmitText(directive, byte != '\0' ? std::string_view(&byte, 1) : std::string_view());
  } else {
    EmitNumber(directive, isString ? nullptr : argument);
  }
}

void PrintFormatter::EmitNumber(const Directive& directive, const PrintArgument* argument) {
  int64_t number = argument != nullptr ? argument->Number() : 0;
  // A plain conversion sees only the low word, as the window system's 16-bit stack did.
  uint32_t bits = directive.isLong ? static_cast<uint32_t>(number) : static_cast<uint16_t>(number);
  bool isSigned = directive.type == 'd' || directive.type == 'i';
  // The sign is judged at the chosen width: 40000 under "%d" has its 16-bit sign bit set, so its
  // magnitude becomes 65536 - 40000 and it prints as -25536. Negating unsigned bits also handles
  // -32768, whose magnitude does not fit a signed 16-bit value.
  bool isNegative = isSigned && (directive.isLong ? static_cast<int32_t>(bits) < 0
                                                  : static_cast<int16_t>(bits) < 0);
  uint32_t magnitude = bits;
  if (isNegative) {
    magnitude = directive.isLong ? 0u - bits : static_cast<uint16_t>(0u - bits);
  }
  std::string digits = Digits(magnitude, directive.type);
  // For numbers the precision is a least digit count: "%.4d" with 42 gives "0042", and a longer
  // number is not cut.
  if (directive.precision > static_cast<int>(digits.size())) {
    digits.insert(0, static_cast<size_t>(directive.precision) - digits.size(), '0');
  }
  EmitPadded(directive, isNegative ? "-" : "", digits);
}

void PrintFormatter::EmitText(const Directive& directive, std::string_view text) {
  // For text the precision is a most byte count, shortened further if it would split a character.
  if (directive.precision >= 0) {
    text = text.substr(0, Utf8Text::CutLength(text, static_cast<size_t>(directive.precision)));
  }
  Directive spaced = directive;
  spaced.zeroPad = false;
  EmitPadded(spaced, "", text);
}

void PrintFormatter::EmitPadded(const Directive& directive, std::string_view sign,
                                std::string_view body) {
  size_t length = sign.size() + body.size();
  // The comparison guards the unsigned subtraction. "%06d" with -42 has length 3 and padding 3,
  // which gives "-00042"; "%-6d" ignores any zero flag and puts three spaces after it.
  size_t padding = directive.width > length ? directive.width - length : 0;
  // Zeros go between the sign and the digits; a precision already fixed the digit count.
  bool zeros = directive.zeroPad && !directive.leftAlign && directive.precision < 0;
  if (!directive.leftAlign && !zeros) {
    AppendRepeated(' ', padding);
  }
  Append(sign);
  if (zeros) {
    AppendRepeated('0', padding);
  }
  Append(body);
  if (directive.leftAlign) {
    AppendRepeated(' ', padding);
  }
}

const PrintArgument* PrintFormatter::NextArgument() {
  return nextArgument_ < arguments_.size() ? &arguments_[nextArgument_++] : nullptr;
}

void PrintFormatter::Append(std::string_view text) {
  // The inner min keeps the subtraction from going below zero. With keep_ 14 and 12 bytes stored,
  // only two more are taken.
  output_.append(text.substr(0, keep_ - std::min(keep_, output_.size())));
}

void PrintFormatter::AppendRepeated(char character, size_t count) {
  output_.append(std::min(count, keep_ - std::min(keep_, output_.size())), character);
}

}  // namespace desk16
