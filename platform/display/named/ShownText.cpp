#include "platform/display/named/ShownText.h"

namespace desk16 {

std::string ShownText::Of(std::string_view label) {
  std::string shown;
  for (size_t at = 0; at < label.size() && label[at] != '\t'; ++at) {
    if (label[at] == '&' && at + 1 < label.size()) {
      ++at;
    }
    shown += label[at];
  }
  return shown;
}

}  // namespace desk16
