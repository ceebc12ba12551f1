// Gathers the bytes of WM_CHAR messages into whole UTF-8 characters: a character beyond ASCII
// arrives one byte per message.
#pragma once

#include <string>

namespace desk16 {

class CharacterAssembler {
 public:
  // Answers the characters now complete: empty while a sequence waits for its next byte. A byte
  // that cannot continue the waiting sequence releases that sequence as it is (bytes that are
  // not UTF-8 are kept, not dropped) before it is taken itself.
  std::string Take(unsigned char byte);

 private:
  static size_t ExpectedLength(unsigned char lead);
  std::string pending_;
};

}  // namespace desk16
