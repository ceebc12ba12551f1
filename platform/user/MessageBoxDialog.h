// Message boxes: a modal dialog the window system lays out itself, sized to its text (wrapped,
// its lines kept), centred on the screen, with an icon, a row of buttons and the beep that goes
// with the icon.
#pragma once

#include <vector>

#include "platform/api/dialog.h"

namespace desk16 {

class MessageBoxDialog {
 public:
  struct Button {
    INT id;
    const char* label;
  };

  // The answer is the id of the button chosen, 0 when the box cannot be made.
  static INT Run(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
  // The buttons of an MB_ type, left to right; none for a type that does not exist.
  static std::vector<Button> ButtonsOf(UINT flags);
  // The template Run shows, in dialog units; empty when flags name no known set of buttons.
  static std::vector<BYTE> Template(LPCSTR text, LPCSTR caption, UINT flags);

 private:
  static BOOL Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  static void Centre(HWND dialog);
  static void Answer(HWND dialog, INT id);
  // The text's width and height in pixels, wrapped to at most maximumWidth.
  static POINT TextSize(const char* text, int maximumWidth);
};

}  // namespace desk16
