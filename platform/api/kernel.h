// Kernel services: formatted output and profile files.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "platform/api/types.h"

// One entry of wvsprintf's argument list: a 16-bit word, a 32-bit long or a string. Plain
// integers are 16-bit as on the window system, so %d of 40000 prints -25536; %ld takes 32 bits.
class PrintArgument {
 public:
  enum class Kind { Word, Long, String };

  constexpr PrintArgument(int16_t value) : kind_(Kind::Word), number_(value) {}
  constexpr PrintArgument(uint16_t value) : kind_(Kind::Word), number_(value) {}
  constexpr PrintArgument(int32_t value) : kind_(Kind::Long), number_(value) {}
  constexpr PrintArgument(uint32_t value) : kind_(Kind::Long), number_(value) {}
  constexpr PrintArgument(const char* text) : kind_(Kind::String), text_(text) {}

  constexpr Kind GetKind() const { return kind_; }
  constexpr int64_t Number() const { return number_; }
  constexpr const char* Text() const { return text_; }

 private:
  Kind kind_;
  int64_t number_ = 0;
  const char* text_ = nullptr;
};

// Formats into output, which holds outputSize bytes. Conversions: %d %i %u %x %X %c %s, the
// long forms %ld %li %lu %lx %lX, and %%; flags '-' (left-align) and '0' (zero-fill), a width,
// and a precision (the most bytes of a %s; the fewest digits of a number).
//
// This is the safe form: the window system's own wvsprintf trusted the buffer to be large
// enough, while here the size is part of the call and the result is cut to fit, never in the
// middle of a UTF-8 character, and always terminated (nothing is written when outputSize is 0).
// Each conversion takes the next argument; a missing one, or one of the wrong kind, prints as 0
// for a number and as nothing for %s and %c, so the list is never read past its end. A null
// string prints "(null)"; an unknown directive is copied as it stands. Answers the number of
// bytes stored, not counting the terminator.
INT wvsprintf(LPSTR output, size_t outputSize, LPCSTR format,
              std::span<const PrintArgument> arguments);
inline INT wvsprintf(LPSTR output, size_t outputSize, LPCSTR format,
                     std::initializer_list<PrintArgument> arguments) {
  return wvsprintf(output, outputSize, format,
                   std::span<const PrintArgument>(arguments.begin(), arguments.size()));
}

// The same for a character array, whose size the compiler knows.
template <size_t N>
INT wvsprintf(char (&output)[N], LPCSTR format, std::span<const PrintArgument> arguments) {
  return wvsprintf(output, N, format, arguments);
}
template <size_t N>
INT wvsprintf(char (&output)[N], LPCSTR format, std::initializer_list<PrintArgument> arguments) {
  return wvsprintf(output, N, format, arguments);
}

// Copies source into destination, which holds maxLength bytes: at most maxLength - 1 bytes,
// never splitting a UTF-8 character, then the terminator. Nothing is written when maxLength is 0
// or less; a null source copies as empty. Answers destination.
LPSTR lstrcpyn(LPSTR destination, LPCSTR source, INT maxLength);

// Profile files: sections of key=value lines, edited by people as well as programs. A file name
// without a directory names a file in the window system's own directory. Names match without
// regard to ASCII case. A value is cut to size - 1 bytes on a character boundary; a missing key,
// section or file gives the default. A null key lists the section's key names, each terminated,
// with one more terminator after the last; a null section lists the section names likewise. In
// a write a null key deletes the section and a null value deletes the key; a write that would
// break a line or move the split between key and value is refused. Writes are atomic and locked
// against other processes; a refused or failed write answers 0 and prints why.
INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size,
                            LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// The same on the window system's own WIN.INI.
INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size);
UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);
