/*
 * Reads a menu by recursive descent: a loop takes one entry at a time, and a drop-down runs that
 * loop again one level deeper, so the entries come back as a tree held by value. The depth is
 * passed down as an argument, while the one reader is shared, so tokens are taken strictly in
 * script order.
 */
#include "tools/rc/MenuParser.h"

#include "platform/api/menu.h"
#include "platform/kernel/ResourceTable.h"

namespace desk16::rc {
namespace {

struct MenuOption {
  const char* keyword;
  UINT flag;
};

constexpr MenuOption kOptions[] = {
    {"GRAYED", MF_GRAYED},       {"INACTIVE", MF_DISABLED},
    {"CHECKED", MF_CHECKED},     {"MENUBARBREAK", MF_MENUBARBREAK},
    {"MENUBREAK", MF_MENUBREAK},
};

const MenuOption* FindOption(const Token& token) {
  return FindKeyword(kOptions, token);
}

}  // namespace

MenuResource MenuParser::Parse(StatementReader& reader, ResourceName name) {
  MenuResource menu{std::move(name), {}};
  menu.items = MenuParser(reader).Items(0);
  return menu;
}

// The template marks the end of a level on its last item, so a level without items has no
// form there: an empty block is a mistake here rather than a menu that fails to load.
std::vector<MenuEntry> MenuParser::Items(int depth) {
  SourceLocation opened = reader_.OpenBlock("the menu");
  std::vector<MenuEntry> items;
  while (!reader_.CloseBlock(opened, "the menu")) {
    const Token& next = reader_.Peek();
    // Tested before an entry is read, so a level of exactly the limit is accepted and the entry
    // after it is reported. Each level counts its own entries.
    if (items.size() == kMenuTemplateItemLimit) {
      throw ScriptError(next.location, "a menu holds at most " +
                                           std::to_string(kMenuTemplateItemLimit) + " items");
    }
    if (next.IsKeyword("POPUP")) {
      items.push_back(Popup(depth));
    } else if (next.IsKeyword("MENUITEM")) {
      items.push_back(Item());
    } else {
      throw ScriptError(next.location,
                        "expected MENUITEM, POPUP or END but found " + next.Describe());
    }
  }
  if (items.empty()) {
    throw ScriptError(opened, "a menu needs at least one item");
  }
  return items;
}

MenuEntry MenuParser::Item() {
  Token keyword = reader_.Next();
  MenuEntry item;
  // A separator keeps id 0 and reads no options, so a comma or option after it is refused by the
  // loop in Items.
  if (reader_.Peek().IsKeyword("SEPARATOR")) {
    reader_.Next();
    item.flags = MF_SEPARATOR;
    return item;
  }
  item.text = reader_.String("the item's text");
  reader_.Expect(',');
  item.id = static_cast<UINT>(reader_.Number(0, 0xFFFF, "command id"));
  item.flags = Options(keyword);
  return item;
}

MenuEntry MenuParser::Popup(int depth) {
  Token keyword = reader_.Next();
  // The drop-down's items form level depth + 1, and levels run from 0 to the limit less one. With
  // a limit of 4, depth 2 may still open level 3, but depth 3 is refused, which also bounds the
  // recursion.
  if (depth + 1 == kMenuTemplateDepthLimit) {
    throw ScriptError(keyword.location, "drop-downs nest at most " +
                                            std::to_string(kMenuTemplateDepthLimit - 1) + " deep");
  }
  MenuEntry popup;
  popup.text = reader_.String("the drop-down's text");
  popup.flags = Options(keyword) | MF_POPUP;
  popup.items = Items(depth + 1);
  return popup;
}

// Options follow the item, each after a comma or a blank, as scripts write them either way.
UINT MenuParser::Options(const Token& item) {
  UINT flags = 0;
  // A comma must lead to an option, but an option needs no comma. Another token, such as the next
  // MENUITEM, ends the list unread. ", GRAYED CHECKED" gives MF_GRAYED | MF_CHECKED.
  while (reader_.Peek().Is(',') || FindOption(reader_.Peek()) != nullptr) {
    reader_.Accept(',');
    const MenuOption* option = FindOption(reader_.Peek());
    if (option == nullptr) {
      throw ScriptError(reader_.Peek().location,
                        "expected GRAYED, INACTIVE, CHECKED, MENUBARBREAK or MENUBREAK after " +
                            item.text + " but found " + reader_.Peek().Describe());
    }
    flags |= option->flag;
    reader_.Next();
  }
  return flags;
}

}  // namespace desk16::rc
