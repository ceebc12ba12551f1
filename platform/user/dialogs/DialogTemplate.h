// A dialog template decoded from its binary form (see platform/api/resource.h): the dialog's
// style, place and caption, and one entry per control.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/dialog.h"

namespace desk16 {

class DialogTemplate {
 public:
  struct Item {
    INT x = 0;
    INT y = 0;
    INT width = 0;
    INT height = 0;
    UINT id = 0;
    DWORD style = 0;
    std::string className;  // a class of the system is named as registered ("BUTTON", ...)
    std::string text;
  };

  DWORD style = 0;
  INT x = 0;
  INT y = 0;
  INT width = 0;
  INT height = 0;
  std::string menuName;
  std::string className;
  std::string caption;
  WORD pointSize = 0;
  std::string faceName;
  std::vector<Item> items;

  // Reads size bytes at data and nothing beyond; a malformed template gives nothing and says
  // what is wrong in error.
  static std::optional<DialogTemplate> Decode(const BYTE* data, size_t size, std::string& error);

  // The name a class byte of 0x80 and up stands for; empty for an unknown one.
  static std::string SystemClassName(BYTE classByte);
};

}  // namespace desk16
