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

bool ShownText::Matches(std::string_view shown, std::string_view name) {
  size_t star = name.find('*');
  if (star == std::string_view::npos) {
    return shown == name;
  }
  if (!shown.starts_with(name.substr(0, star))) {
    return false;
  }
  shown.remove_prefix(star);
  name.remove_prefix(star + 1);
  // Each piece between stars is found at its earliest place after the one before; the last
  // must end the text.
  for (star = name.find('*'); star != std::string_view::npos; star = name.find('*')) {
    size_t found = shown.find(name.substr(0, star));
    if (found == std::string_view::npos) {
      return false;
    }
    shown.remove_prefix(found + star);
    name.remove_prefix(star + 1);
  }
  return shown.ends_with(name);
}

}  // namespace desk16
