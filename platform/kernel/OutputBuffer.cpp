#include "platform/kernel/OutputBuffer.h"

#include <cstring>

#include "platform/kernel/Utf8Text.h"

namespace desk16 {

size_t OutputBuffer::Copy(std::string_view text) {
  if (capacity_ == 0) {
    return 0;
  }
  size_t length = Utf8Text::CutLength(text, capacity_ - 1);
  // The text may lie in the buffer itself: a default taken from what the buffer holds.
  if (length > 0) {
    std::memmove(buffer_, text.data(), length);
  }
  buffer_[length] = '\0';
  return length;
}

size_t OutputBuffer::CopyList(std::span<const std::string_view> names) {
  if (capacity_ < 2) {
    return Copy({});
  }
  size_t used = 0;
  for (std::string_view name : names) {
    if (name.empty()) {
      continue;  // an empty name would read as the end of the list
    }
    // Room for this name's terminator and the list's own.
    if (used + name.size() + 2 > capacity_) {
      if (used + 2 > capacity_) {
        // The names so far fill all but the last byte: the previous terminator opens the
        // closing pair.
        buffer_[used] = '\0';
        return used - 1;
      }
      size_t length = Utf8Text::CutLength(name, capacity_ - 2 - used);
      std::memcpy(buffer_ + used, name.data(), length);  // name is not empty, data not null
      used += length;
      buffer_[used] = '\0';
      buffer_[used + 1] = '\0';
      return used;
    }
    std::memcpy(buffer_ + used, name.data(), name.size());
    used += name.size();
    buffer_[used++] = '\0';
  }
  buffer_[used] = '\0';
  return used;
}

}  // namespace desk16
