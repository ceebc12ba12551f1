// Menus and dialogs in the platform's binary template formats (see platform/api/resource.h).
#pragma once

#include <vector>

#include "tools/rc/ResourceScript.h"

namespace desk16::rc {

class TemplateEncoder {
 public:
  static std::vector<BYTE> Menu(const MenuResource& menu);
  static std::vector<BYTE> Dialog(const DialogResource& dialog);

 private:
  explicit TemplateEncoder(std::vector<BYTE>& bytes) : bytes_(bytes) {}

  void MenuItems(const std::vector<MenuEntry>& items);
  void Control(const DialogControl& control);
  void Byte(BYTE value) { bytes_.push_back(value); }
  void Word(WORD value);
  void Dword(DWORD value);
  void Text(const std::string& text);

  std::vector<BYTE>& bytes_;
};

}  // namespace desk16::rc
