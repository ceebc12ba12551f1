// Message boxes: a modal dialog the window system lays out itself, sized to its text (wrapped,
// its lines kept), centred on the screen, with an icon, a row of buttons and the beep that goes
// with the icon.
#pragma once

#include <vector>

#include "platform/api/dialog.h"
#include "platform/user/dialogs/DialogTemplateWriter.h"
#include "platform/user/dialogs/DialogUnits.h"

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
  // Where the parts go, in dialog units.
  struct Layout {
    int width = 0;
    int height = 0;
    int iconWidth = 0;  // with the gap after it; 0 without an icon
    int iconHeight = 0;
    int textWidth = 0;
    int textHeight = 0;
    int bodyHeight = 0;  // the taller of the icon and the text
    int rowWidth = 0;    // the row of buttons
  };

  static POINT LargestClient();
  static Layout Measure(LPCSTR text, LPCSTR caption, UINT flags, int buttonCount,
                        const DialogUnits& units);
  static void AddIconAndText(DialogTemplateWriter& writer, const Layout& layout, LPCSTR text,
                             UINT flags);
  static void AddButtons(DialogTemplateWriter& writer, const Layout& layout,
                         const std::vector<Button>& buttons, UINT flags);
  static BOOL Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  static void Centre(HWND dialog);
  static bool OkAlone(HWND dialog);
  static void Answer(HWND dialog, INT id);
  // The text's width and height in pixels, wrapped to at most maximumWidth.
  static POINT TextSize(const char* text, int maximumWidth);
};

}  // namespace desk16
