// What a resource script describes, before it becomes template bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/types.h"
#include "tools/rc/ScriptError.h"

namespace desk16::rc {

// A resource is named by a string or by a number (an identifier #defined to a number counts
// as that number).
struct ResourceName {
  std::optional<WORD> number;
  std::string text;
  SourceLocation location;

  // Names compare as the module's name table compares them: strings without regard to case.
  bool SameAs(const ResourceName& other) const;
  std::string Describe() const;
};

struct MenuEntry {
  UINT flags = 0;  // MF_ state and kind flags, MF_POPUP for a drop-down; never MF_END
  UINT id = 0;
  std::string text;
  std::vector<MenuEntry> items;  // of a drop-down
};

struct MenuResource {
  ResourceName name;
  std::vector<MenuEntry> items;
};

struct DialogControl {
  INT x = 0, y = 0, width = 0, height = 0;
  WORD id = 0;
  DWORD style = 0;
  BYTE classByte = 0;  // one of DIALOG_CLASS_, or 0 when className names the class
  std::string className;
  std::string text;
};

struct DialogResource {
  ResourceName name;
  DWORD style = 0;
  INT x = 0, y = 0, width = 0, height = 0;
  std::string menu;
  std::string className;
  std::string caption;
  std::optional<WORD> fontSize;  // present exactly when style holds DS_SETFONT
  std::string fontFace;
  std::vector<DialogControl> controls;
};

struct ResourceScript {
  std::vector<MenuResource> menus;
  std::vector<DialogResource> dialogs;
};

}  // namespace desk16::rc
