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

// Formats into output, which holds outputSize bytes: the result is cut to fit and always
// terminated. Answers the number of bytes stored, not counting the terminator.
INT wvsprintf(LPSTR output, size_t outputSize, LPCSTR format,
              std::span<const PrintArgument> arguments);
inline INT wvsprintf(LPSTR output, size_t outputSize, LPCSTR format,
                     std::initializer_list<PrintArgument> arguments) {
  return wvsprintf(output, outputSize, format,
                   std::span<const PrintArgument>(arguments.begin(), arguments.size()));
}

// Profile files. A file name without a directory names a file in the window system's own
// directory. A null key lists the section's keys; a null key in a write deletes the section and
// a null value deletes the key.
INT GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size,
                            LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
