// The platform's functions on a dialog's controls: messages, texts and numbers, buttons, and
// the next control in Tab order or in a group.
#include <cstdio>
#include <string>

#include "platform/api/dialog.h"
#include "platform/user/controls/DialogNavigator.h"

using desk16::DialogNavigator;
using desk16::Direction;

namespace {

Direction DirectionOf(BOOL previous) {
  return previous ? Direction::Backward : Direction::Forward;
}

// Reads a whole number: blanks around it, a '-' only when signed, and nothing else; it must fit
// the 16 bits of the answer.
bool ParseNumber(const std::string& text, bool isSigned, long& value) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) {
    return false;
  }
  bool negative = isSigned && text[at] == '-';
  at += negative ? 1 : 0;
  size_t digitsEnd = text.find_first_not_of("0123456789", at);
  size_t end = digitsEnd == std::string::npos ? text.size() : digitsEnd;
  if (end == at || text.find_first_not_of(' ', end) != std::string::npos || end - at > 6) {
    return false;
  }
  value = std::stol(text.substr(at, end - at));
  value = negative ? -value : value;
  long lowest = isSigned ? -32768 : 0;
  long highest = isSigned ? 32767 : 65535;
  return value >= lowest && value <= highest;
}

}  // namespace

LRESULT SendDlgItemMessage(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessage(control, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, INT id, LPCSTR text) {
  if (HWND control = GetDlgItem(dialog, id)) {
    SetWindowText(control, text);
  }
}

INT GetDlgItemText(HWND dialog, INT id, LPSTR buffer, INT maxCount) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) {
    if (buffer != nullptr && maxCount > 0) {
      buffer[0] = '\0';
    }
    return 0;
  }
  return GetWindowText(control, buffer, maxCount);
}

void SetDlgItemInt(HWND dialog, INT id, UINT value, BOOL isSigned) {
  char text[8];
  if (isSigned) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<INT>(value)));
  } else {
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  }
  SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, INT id, BOOL* translated, BOOL isSigned) {
  char text[32] = {};
  HWND control = GetDlgItem(dialog, id);
  long value = 0;
  // A text longer than any 16-bit number cannot be one.
  bool ok = control && GetWindowTextLength(control) < static_cast<INT>(sizeof text) &&
            GetWindowText(control, text, sizeof text) >= 0 &&
            ParseNumber(text, isSigned != FALSE, value);
  if (translated != nullptr) {
    *translated = ok ? TRUE : FALSE;
  }
  return ok ? static_cast<UINT>(value) : 0;
}

void CheckDlgButton(HWND dialog, INT id, UINT check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, INT id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, INT firstId, INT lastId, INT checkId) {
  for (int id = firstId; id <= lastId; ++id) {
    CheckDlgButton(dialog, static_cast<INT>(id), id == checkId ? BST_CHECKED : BST_UNCHECKED);
  }
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  return DialogNavigator::NextTabStop(dialog, control, DirectionOf(previous));
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  return DialogNavigator::NextInGroup(dialog, control, DirectionOf(previous));
}
