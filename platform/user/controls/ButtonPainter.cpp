/*
 * Paint gathers a button's style, state, enabled flag and text into one Look, then picks a drawing
 * by kind: push button, group box, or check box and radio button. The drawings work in layers,
 * later fills covering parts of earlier ones, so the order of the calls is part of the picture.
 * Label measures, places and draws the text and answers its rectangle, around which the focus
 * rectangle is fitted.
 */
#include "platform/user/controls/ButtonPainter.h"

#include "platform/user/controls/ButtonControl.h"
#include "platform/user/controls/ControlColors.h"
#include "platform/user/controls/FocusRectangle.h"
#include "platform/user/windows/RectMath.h"

namespace desk16 {

void ButtonPainter::Fill(HDC dc, int left, int top, int right, int bottom, INT colorIndex) {
  RECT rect = MakeRect(left, top, right, bottom);
  if (!IsEmpty(rect)) {
    FillRect(dc, &rect, GetSysColorBrush(colorIndex));
  }
}

RECT ButtonPainter::Label(HDC dc, const Look& look, RECT rect, UINT format, INT background) {
  UINT placement = format | DT_SINGLELINE | DT_VCENTER;
  RECT measured = rect;
  // DT_CALCRECT only measures and draws nothing. Text 40 wide centred in a rect from 0 to 100 is
  // then placed from 30 to 70.
  DrawText(dc, look.text.c_str(), -1, &measured, placement | DT_CALCRECT);
  // The measure keeps the left edge; place the text as the format does.
  int width = Width(measured);
  int height = Height(measured);
  int left = (format & DT_CENTER) != 0 ? rect.left + (Width(rect) - width) / 2 : rect.left;
  int top = rect.top + (Height(rect) - height) / 2;
  RECT placed = MakeRect(left, top, left + width, top + height);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ControlColors::Text(look.enabled, COLOR_BTNTEXT, background));
  // The rectangle already holds the final position, so the text is drawn left-aligned in it.
  // Centred text wider than its area starts left of it: 120 in 100 begins at -10 and spills evenly
  // on both sides.
  DrawText(dc, look.text.c_str(), -1, &placed, DT_SINGLELINE | DT_LEFT | DT_NOCLIP);
  return placed;
}

// The frame is a line of the window-frame colour with its corners cut; the default button's is
// two lines thick. Inside, the face is raised (light above and left, shadow below and right) or,
// while pressed, sunk (shadow above and left only).
void ButtonPainter::PushFrame(HDC dc, const Look& look) {
  int width = Width(look.client);
  int height = Height(look.client);
  int line = look.kind == BS_DEFPUSHBUTTON ? 2 : 1;
  // The whole area gets the window colour, then two overlapping rectangles of the frame colour,
  // one short by a pixel at left and right, the other at top and bottom. Together they miss just
  // the four corner pixels.
  Fill(dc, 0, 0, width, height, COLOR_WINDOW);
  Fill(dc, 1, 0, width - 1, height, COLOR_WINDOWFRAME);
  Fill(dc, 0, 1, width, height - 1, COLOR_WINDOWFRAME);
  int inner = line;
  Fill(dc, inner, inner, width - inner, height - inner, COLOR_BTNFACE);
  if ((look.state & ButtonControl::kPushed) != 0) {
    Fill(dc, inner, inner, width - inner, inner + 1, COLOR_BTNSHADOW);
    Fill(dc, inner, inner, inner + 1, height - inner, COLOR_BTNSHADOW);
    return;
  }
  // The shadow is two pixels thick and must come after the light, as they overlap: at width 60
  // with a one-pixel frame the light's top row covers 1 to 57, the shadow's columns 57 and 58.
  Fill(dc, inner, inner, width - inner - 1, inner + 1, COLOR_BTNHIGHLIGHT);
  Fill(dc, inner, inner, inner + 1, height - inner - 1, COLOR_BTNHIGHLIGHT);
  Fill(dc, inner, height - inner - 2, width - inner, height - inner, COLOR_BTNSHADOW);
  Fill(dc, width - inner - 2, inner, width - inner, height - inner, COLOR_BTNSHADOW);
}

void ButtonPainter::PushButton(HDC dc, const Look& look) {
  PushFrame(dc, look);
  RECT textArea = Inset(look.client, 3, 3);
  // A pressed button's text moves one pixel right and down with the face.
  if ((look.state & ButtonControl::kPushed) != 0) {
    textArea = Offset(textArea, 1, 1);
  }
  RECT placed = Label(dc, look, textArea, DT_CENTER, COLOR_BTNFACE);
  if ((look.state & ButtonControl::kFocused) != 0) {
    RECT focus = Inset(placed, -2, -1);
    // Long text would push the focus rectangle over the frame, so its sides are held within the
    // text area.
    focus.left = std::max(focus.left, static_cast<int16_t>(textArea.left));
    focus.right = std::min(focus.right, static_cast<int16_t>(textArea.right));
    FocusRectangle::Draw(dc, focus);
  }
}

void ButtonPainter::CheckMark(HDC dc, const RECT& box, WORD check) {
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(dc, &box, GetSysColorBrush(COLOR_WINDOWFRAME));
  if (check == BST_UNCHECKED) {
    return;
  }
  // Checked is a cross from corner to corner; the third state greys the box instead.
  if (check == BST_INDETERMINATE) {
    // One pixel of window colour stays between the frame and the grey: a 12-pixel box gets an
    // 8-pixel square.
    Fill(dc, box.left + 2, box.top + 2, box.right - 2, box.bottom - 2, COLOR_BTNSHADOW);
    return;
  }
  // The cross stays inside the frame: in a 12-pixel box the 10 steps run from 1 to 10, one stroke
  // falling from the left, the other from the right.
  int size = Width(box) - 2;
  for (int step = 0; step < size; ++step) {
    Fill(dc, box.left + 1 + step, box.top + 1 + step, box.left + 2 + step, box.top + 2 + step,
         COLOR_WINDOWFRAME);
    Fill(dc, box.right - 2 - step, box.top + 1 + step, box.right - 1 - step, box.top + 2 + step,
         COLOR_WINDOWFRAME);
  }
}

void ButtonPainter::RadioMark(HDC dc, const RECT& box, bool checked) {
  // A circle drawn row by row: a disc of the frame colour, a smaller one of the window colour
  // inside it, and for a chosen button a dot in the middle.
  auto disc = [&](double radius, INT colorIndex) {
    // With 12 pixels the centre is 5.5, between two pixels, which keeps the circle symmetrical.
    double centre = (kMarkSize - 1) / 2.0;
    for (int row = 0; row < kMarkSize; ++row) {
      double dy = row - centre;
      // A row the circle does not reach is skipped, as left and right would keep their starting
      // values.
      if (dy * dy > radius * radius) {
        continue;
      }
      int left = kMarkSize;
      int right = -1;
      for (int column = 0; column < kMarkSize; ++column) {
        double dx = column - centre;
        if (dx * dx + dy * dy <= radius * radius) {
          left = std::min(left, column);
          right = std::max(right, column);
        }
      }
      // The right edge of a fill is exclusive, hence the + 1. At radius 6, row 0 finds columns 4
      // to 7 and fills from 4 up to 8.
      Fill(dc, box.left + left, box.top + row, box.left + right + 1, box.top + row + 1, colorIndex);
    }
  };
  // The radii are 6, 4.8 and 2.8, drawn from the largest down, since each disc covers the middle
  // of the one before.
  disc(kMarkSize / 2.0, COLOR_WINDOWFRAME);
  disc(kMarkSize / 2.0 - 1.2, COLOR_WINDOW);
  if (checked) {
    disc(kMarkSize / 4.0 - 0.2, COLOR_WINDOWFRAME);
  }
}

void ButtonPainter::CheckOrRadio(HDC dc, const Look& look) {
  FillRect(dc, &look.client, GetSysColorBrush(COLOR_WINDOW));
  bool leftText = (look.style & BS_LEFTTEXT) != 0;
  int height = Height(look.client);
  int top = (height - kMarkSize) / 2;
  // In a client 100 wide, BS_LEFTTEXT puts the mark at 88 and the text from 0 to 84; otherwise the
  // mark is at 0 and the text starts at 16.
  int boxLeft = leftText ? Width(look.client) - kMarkSize : 0;
  RECT box = MakeRect(boxLeft, top, boxLeft + kMarkSize, top + kMarkSize);
  WORD check = look.state & ButtonControl::kCheckMask;
  if (look.kind == BS_RADIOBUTTON || look.kind == BS_AUTORADIOBUTTON) {
    RadioMark(dc, box, check != BST_UNCHECKED);
  } else {
    CheckMark(dc, box, check);
  }
  if ((look.state & ButtonControl::kPushed) != 0) {
    // Held down, the mark's frame doubles.
    RECT inner = Inset(box, 1, 1);
    FrameRect(dc, &inner, GetSysColorBrush(COLOR_WINDOWFRAME));
  }
  RECT textArea = leftText ? MakeRect(0, 0, boxLeft - kMarkGap, height)
                           : MakeRect(kMarkSize + kMarkGap, 0, Width(look.client), height);
  RECT placed = Label(dc, look, textArea, DT_LEFT, COLOR_WINDOW);
  if ((look.state & ButtonControl::kFocused) != 0) {
    FocusRectangle::Draw(dc, Inset(placed, -1, 0));
  }
}

void ButtonPainter::GroupBox(HDC dc, const Look& look) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  // The frame's top line runs through the middle of the caption: at a text height of 16 it lies at
  // 8.
  int middle = metrics.tmHeight / 2;
  RECT frame = MakeRect(0, middle, Width(look.client), Height(look.client));
  FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
  if (look.text.empty()) {
    return;
  }
  RECT textArea = MakeRect(8, 0, Width(look.client) - 8, metrics.tmHeight);
  RECT measured = textArea;
  DrawText(dc, look.text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
  // This patch wipes the frame line behind the caption, with two pixels to spare on each side, so
  // it has to come after the frame and before the text.
  RECT behind = MakeRect(measured.left - 2, 0, measured.right + 2, metrics.tmHeight);
  FillRect(dc, &behind, GetSysColorBrush(COLOR_WINDOW));
  Label(dc, look, textArea, DT_LEFT, COLOR_WINDOW);
}

void ButtonPainter::Paint(HWND button) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(button, &paint);
  Look look;
  GetClientRect(button, &look.client);
  look.style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
  look.kind = look.style & BS_TYPEMASK;
  look.state = ButtonControl::State(button);
  look.enabled = IsWindowEnabled(button) != FALSE;
  // GetWindowText needs room for the closing null, and the second resize cuts it off again: "OK"
  // takes 3 bytes, then 2.
  look.text.resize(static_cast<size_t>(GetWindowTextLength(button)) + 1);
  look.text.resize(static_cast<size_t>(
      GetWindowText(button, look.text.data(), static_cast<INT>(look.text.size()))));
  switch (look.kind) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    // User and owner-drawn buttons get the push button's look here.
    case BS_USERBUTTON:
    case BS_OWNERDRAW:
      PushButton(dc, look);
      break;
    case BS_GROUPBOX:
      GroupBox(dc, look);
      break;
    default:
      CheckOrRadio(dc, look);
      break;
  }
  // EndPaint must close every BeginPaint, so no drawing above may return past it.
  EndPaint(button, &paint);
}

}  // namespace desk16
