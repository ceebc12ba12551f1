// A caller's fixed-size character buffer, filled the way the kernel's string services fill them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace desk16 {

class OutputBuffer {
 public:
  // capacity counts the terminator; a null buffer or a capacity of 0 takes nothing.
  OutputBuffer(char* buffer, size_t capacity) : buffer_(buffer), capacity_(buffer ? capacity : 0) {}

  // Copies text, cut to capacity - 1 bytes without splitting a UTF-8 character, and terminates
  // it. Answers the bytes stored before the terminator. text may lie in the buffer itself.
  size_t Copy(std::string_view text);

  // Stores the names one after another, each with its terminator, then one more terminator.
  // When they do not all fit, the last name that starts is cut (on a character boundary) so that
  // it still ends in two terminators. Answers the bytes before the final terminator, or, when
  // the list was cut, the bytes before the two closing terminators.
  size_t CopyList(std::span<const std::string_view> names);

 private:
  char* buffer_;
  size_t capacity_;
};

}  // namespace desk16
