// How each kind of button looks, drawn in the system colours into its client area.
#pragma once

#include <string>

#include "platform/api/dialog.h"
#include "platform/api/gdi.h"

namespace desk16 {

class ButtonPainter {
 public:
  static constexpr int kMarkSize = 12;  // the square of a check box, the circle of a radio button
  static constexpr int kMarkGap = 4;    // between the mark and the text

  static void Paint(HWND button);

 private:
  struct Look {
    RECT client;
    DWORD kind = 0;
    DWORD style = 0;
    WORD state = 0;
    bool enabled = true;
    std::string text;
  };
  static void PushButton(HDC dc, const Look& look);
  static void PushFrame(HDC dc, const Look& look);
  static void CheckOrRadio(HDC dc, const Look& look);
  static void CheckMark(HDC dc, const RECT& box, WORD check);
  static void RadioMark(HDC dc, const RECT& box, bool checked);
  static void GroupBox(HDC dc, const Look& look);
  // Draws the text in rect with the alignment given and answers where it went.
  static RECT Label(HDC dc, const Look& look, RECT rect, UINT format, INT background);
  static void Fill(HDC dc, int left, int top, int right, int bottom, INT colorIndex);
};

}  // namespace desk16
