// Writes a dialog template in the binary form the dialog functions read, for the dialogs the
// window system lays out itself (message boxes).
#pragma once

#include <string_view>
#include <vector>

#include "platform/api/dialog.h"

namespace desk16 {

class DialogTemplateWriter {
 public:
  static constexpr size_t kMaximumItems = 255;  // the count is one byte

  // The dialog's rectangle is in dialog units; the class is the dialog class; menu names the
  // dialog's menu bar among the module's menus, "" for none.
  DialogTemplateWriter(DWORD style, RECT rect, std::string_view caption,
                       std::string_view menu = "");

  // classByte is one of the DIALOG_CLASS_ values. Answers false, adding nothing, once the
  // template holds kMaximumItems controls.
  bool Add(BYTE classByte, UINT id, DWORD style, RECT rect, std::string_view text);
  bool Add(std::string_view className, UINT id, DWORD style, RECT rect, std::string_view text);

  const std::vector<BYTE>& Bytes() const { return bytes_; }

 private:
  void Word(WORD value);
  void DoubleWord(DWORD value);
  void String(std::string_view text);
  void Rect(const RECT& rect);
  bool StartItem(UINT id, DWORD style, RECT rect);

  std::vector<BYTE> bytes_;
  static constexpr size_t kCountOffset = 4;
};

}  // namespace desk16
