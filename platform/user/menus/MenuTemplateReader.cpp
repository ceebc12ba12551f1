/*
 * Turns the bytes of a menu template into live menus by recursive descent. Read checks the header,
 * Level reads items until one carries MF_END, and Item reads one item and calls Level again for a
 * drop-down. Word and Text advance a shared offset, so fields must be read in the order they are
 * stored, and a failure at any depth makes the whole read fail.
 */
#include "platform/user/menus/MenuTemplateReader.h"

#include <cstring>

#include "platform/api/menu.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/user/menus/Menu.h"

namespace desk16 {
namespace {

// The flags an item of a template may carry; any other bit means the bytes are not a template.
constexpr WORD kTemplateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                                MF_MENUBREAK | MF_SEPARATOR | MF_END;

// Ties the template's limits to those of Menu, so that raising one beyond the other stops the
// build.
static_assert(kMenuTemplateDepthLimit <= Menu::kMaxDepth);
static_assert(kMenuTemplateItemLimit <= Menu::kMaxItems);

}  // namespace

HMENU MenuTemplateReader::Read(ResourceBytes bytes) {
  if (bytes.data == nullptr) {
    return HMENU();
  }
  MenuTemplateReader reader(bytes);
  std::optional<WORD> version = reader.Word();
  std::optional<WORD> headerSize = reader.Word();
  // An empty optional is unequal to 0, so a template too short for its header is refused here too.
  if (version != 0 || headerSize != 0) {
    return HMENU();
  }
  HMENU bar = CreateMenu();
  if (!reader.Level(bar, 0)) {
    DestroyMenu(bar);
    return HMENU();
  }
  return bar;
}

// Items up to and including the one that carries MF_END.
bool MenuTemplateReader::Level(HMENU menu, int depth) {
  while (true) {
    std::optional<WORD> flags = Word();
    if (!flags || (*flags & ~kTemplateFlags) != 0) {
      return false;
    }
    if (!Item(menu, *flags, depth)) {
      return false;
    }
    if ((*flags & MF_END) != 0) {
      return true;
    }
  }
}

bool MenuTemplateReader::Item(HMENU menu, WORD flags, int depth) {
  // MF_END only tells Level where to stop and is not passed on to the menu.
  UINT itemFlags = flags & ~MF_END;
  if ((flags & MF_POPUP) == 0) {
    std::optional<WORD> id = Word();
    std::optional<std::string> text = Text();
    return id && text && AppendMenu(menu, itemFlags, *id, text->c_str());
  }
  std::optional<std::string> text = Text();
  if (!text || (flags & MF_SEPARATOR) != 0 || depth + 1 >= kMenuTemplateDepthLimit) {
    return false;
  }
  HMENU popup = CreatePopupMenu();
  // The drop-down is filled before it is attached. Until AppendMenu succeeds no other menu holds
  // it, so it has to be destroyed here on failure.
  if (!Level(popup, depth + 1) || !AppendMenu(menu, itemFlags, PopupMenuId(popup), text->c_str())) {
    DestroyMenu(popup);
    return false;
  }
  return true;
}

std::optional<WORD> MenuTemplateReader::Word() {
  // The offset never passes the size, so this unsigned subtraction cannot wrap.
  if (bytes_.size - offset_ < 2) {
    return std::nullopt;
  }
  // Low byte first: 0x34 then 0x12 gives 0x1234.
  WORD value = static_cast<WORD>(bytes_.data[offset_] | (bytes_.data[offset_ + 1] << 8));
  offset_ += 2;
  return value;
}

std::optional<std::string> MenuTemplateReader::Text() {
  const auto* start = reinterpret_cast<const char*>(bytes_.data + offset_);
  size_t length = strnlen(start, bytes_.size - offset_);
  // No terminating zero was found before the end of the bytes.
  if (length == bytes_.size - offset_) {
    return std::nullopt;
  }
  offset_ += length + 1;
  return std::string(start, length);
}

}  // namespace desk16
