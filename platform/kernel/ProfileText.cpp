#include "platform/kernel/ProfileText.h"

namespace desk16 {
namespace {

char LowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

}  // namespace

bool ProfileText::NamesMatch(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) {
    return false;
  }
  for (size_t index = 0; index < first.size(); ++index) {
    if (LowerAscii(first[index]) != LowerAscii(second[index])) {
      return false;
    }
  }
  return true;
}

}  // namespace desk16
