// The order of a dialog's controls as the keyboard walks them: the order they were made in, Tab
// stops, groups that start at a WS_GROUP control, and the mnemonics in their texts.
#pragma once

#include <vector>

#include "platform/api/dialog.h"

namespace desk16 {

enum class Direction { Forward, Backward };

// Whose text held the mnemonic: the control's own, or a label's before it.
enum class MnemonicOwner { Control, Label };
struct MnemonicTarget {
  HWND control;
  MnemonicOwner owner = MnemonicOwner::Control;
};

class DialogNavigator {
 public:
  // The dialog's direct children, first made first.
  static std::vector<HWND> Controls(HWND dialog);

  // The next shown, enabled WS_TABSTOP control after control (before it, backward), wrapping
  // round; control itself when it is the only one; null when there is none. A null control
  // starts before the first control (after the last, backward).
  static HWND NextTabStop(HWND dialog, HWND control, Direction direction);
  // The controls of control's group: from the WS_GROUP control at or before it up to the next.
  static std::vector<HWND> GroupOf(HWND dialog, HWND control);
  // The next shown, enabled control of control's group, wrapping round within the group.
  static HWND NextInGroup(HWND dialog, HWND control, Direction direction);

  // The control a mnemonic letter leads to, searching after from and wrapping round: a control
  // whose text holds "&letter", or for a static text (or group box) the next control after it
  // that can take the focus. A null control when no text holds it.
  static MnemonicTarget FindMnemonic(HWND dialog, HWND from, char letter);
  // The letter after the first single '&' of text, lower-cased; 0 when there is none.
  static char MnemonicOf(const char* text);

  static bool CanTakeFocus(HWND control);

 private:
  static MnemonicTarget TargetOf(const std::vector<HWND>& controls, size_t index);
  static bool HasMnemonic(HWND control, char letter);
};

}  // namespace desk16
