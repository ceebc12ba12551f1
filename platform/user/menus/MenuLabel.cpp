/*
 * Splits a menu label at its first tab and finds the mnemonic in the part before it. Both parts
 * are views into the caller's text, which must outlive the label.
 */
#include "platform/user/menus/MenuLabel.h"

namespace desk16 {
namespace {

char Lower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

}  // namespace

MenuLabel::MenuLabel(std::string_view label) : main_(label) {
  size_t tab = label.find('\t');
  if (tab != std::string_view::npos) {
    main_ = label.substr(0, tab);
    shortcut_ = label.substr(tab + 1);
  }
  // Stopping one short of the end means a trailing "&" marks nothing.
  for (size_t index = 0; index + 1 < main_.size(); ++index) {
    if (main_[index] != '&') {
      continue;
    }
    // "&&" is an ampersand shown, never a mnemonic.
    if (main_[index + 1] == '&') {
      // Skips the second "&" so that it cannot start a marker: "&&&x" shows an ampersand and still
      // has x as its mnemonic.
      ++index;
      continue;
    }
    mnemonic_ = Lower(main_[index + 1]);
    return;
  }
}

bool MenuLabel::Matches(char character) const {
  return mnemonic_ != 0 && Lower(character) == mnemonic_;
}

}  // namespace desk16
