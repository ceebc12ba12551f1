/*
 * Writes menus and dialogs out as flat byte strings. The static Menu and Dialog each make a local
 * buffer and an encoder that appends to it by reference, so fields land in the order of the calls,
 * and that order is the format. Numbers go low byte first and nothing is padded.
 */
#include "tools/rc/TemplateEncoder.h"

#include "platform/api/dialog.h"
#include "platform/api/menu.h"

namespace desk16::rc {

std::vector<BYTE> TemplateEncoder::Menu(const MenuResource& menu) {
  std::vector<BYTE> bytes;
  TemplateEncoder encoder(bytes);
  encoder.Word(0);
  encoder.Word(0);
  encoder.MenuItems(menu.items);
  return bytes;
}

void TemplateEncoder::MenuItems(const std::vector<MenuEntry>& items) {
  for (size_t index = 0; index < items.size(); ++index) {
    const MenuEntry& item = items[index];
    // The items carry no count, so MF_END on the last one of each level is what closes that level.
    Word(static_cast<WORD>(item.flags | (index + 1 == items.size() ? MF_END : 0)));
    // A popup has no id; its own items follow its text instead.
    if ((item.flags & MF_POPUP) == 0) {
      Word(item.id);
    }
    Text(item.text);
    if ((item.flags & MF_POPUP) != 0) {
      MenuItems(item.items);
    }
  }
}

std::vector<BYTE> TemplateEncoder::Dialog(const DialogResource& dialog) {
  std::vector<BYTE> bytes;
  TemplateEncoder encoder(bytes);
  encoder.Dword(dialog.style);
  encoder.Byte(static_cast<BYTE>(dialog.controls.size()));
  encoder.Word(static_cast<WORD>(dialog.x));
  encoder.Word(static_cast<WORD>(dialog.y));
  encoder.Word(static_cast<WORD>(dialog.width));
  encoder.Word(static_cast<WORD>(dialog.height));
  encoder.Text(dialog.menu);
  encoder.Text(dialog.className);
  encoder.Text(dialog.caption);
  // The font fields exist only under DS_SETFONT, so the style bit and these two writes must agree.
  if ((dialog.style & DS_SETFONT) != 0) {
    encoder.Word(dialog.fontSize.value_or(0));
    encoder.Text(dialog.fontFace);
  }
  for (const DialogControl& control : dialog.controls) {
    encoder.Control(control);
  }
  return bytes;
}

void TemplateEncoder::Control(const DialogControl& control) {
  Word(static_cast<WORD>(control.x));
  Word(static_cast<WORD>(control.y));
  Word(static_cast<WORD>(control.width));
  Word(static_cast<WORD>(control.height));
  Word(control.id);
  Dword(control.style);
  if (control.classByte != 0) {
    Byte(control.classByte);
  } else {
    Text(control.className);
  }
  Text(control.text);
  Byte(0);
}

void TemplateEncoder::Word(WORD value) {
  Byte(LOBYTE(value));
  Byte(HIBYTE(value));
}

// Low word first: 0x12345678 becomes 78 56 34 12.
void TemplateEncoder::Dword(DWORD value) {
  Word(LOWORD(value));
  Word(HIWORD(value));
}

// Empty text still writes its ending zero, which holds the field's place.
void TemplateEncoder::Text(const std::string& text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  Byte(0);
}

}  // namespace desk16::rc
