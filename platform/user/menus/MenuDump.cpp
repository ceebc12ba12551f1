/*
 * Writes a menu as indented text, one line per item, by walking it recursively from the handle's
 * menu down through its drop-downs. All levels append to one string, and labels pass through
 * EscapeLabel.
 */
#include "platform/user/menus/MenuDump.h"

#include "platform/user/menus/Menu.h"
#include "platform/user/windows/DumpText.h"

namespace desk16 {
namespace {

std::string StateSuffix(UINT flags) {
  // MF_DISABLED without MF_GRAYED leaves no mark in the text.
  bool grayed = (flags & MF_GRAYED) != 0;
  bool checked = (flags & MF_CHECKED) != 0;
  if (grayed && checked) {
    return " (grayed,checked)";
  }
  if (grayed) {
    return " (grayed)";
  }
  return checked ? " (checked)" : "";
}

void DumpItems(const Menu& menu, int depth, std::string& out) {
  std::string indent(static_cast<size_t>(depth) * 2, ' ');
  for (size_t position = 0; position < menu.Count(); ++position) {
    const MenuItem& item = menu.At(position);
    if (item.IsSeparator()) {
      out += indent + "---\n";
    } else if (item.IsPopup()) {
      out += indent + "popup" + StateSuffix(item.flags) + " " + EscapeLabel(item.text) + "\n";
      const Menu* popup = Menu::FromHandle(item.popup);
      // The depth limit ends the recursion even if a menu contains itself. A drop-down whose
      // handle is no longer known keeps its own line and simply has no lines below it.
      if (popup != nullptr && depth < Menu::kMaxDepth) {
        DumpItems(*popup, depth + 1, out);
      }
    } else {
      out += indent + std::to_string(item.id) + StateSuffix(item.flags) + " " +
             EscapeLabel(item.text) + "\n";
    }
  }
}

}  // namespace

std::string EscapeLabel(const std::string& label) {
  return EscapeDumpText(label);
}

std::string DumpMenu(HMENU menu) {
  const Menu* target = Menu::FromHandle(menu);
  if (target == nullptr) {
    return "no menu\n";
  }
  std::string out;
  DumpItems(*target, 0, out);
  return out;
}

}  // namespace desk16
