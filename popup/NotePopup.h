// The popup note: a child window showing a short text in a one-pixel frame with a stippled,
// see-through drop shadow, sized to the text. Once painted it holds the focus and the mouse
// capture; the first button or key press tells the parent, which destroys it.
#pragma once

#include <cstddef>

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/framework/WindowObject.h"

// What a note sends its parent on the press that dismisses it; wParam and lParam are the
// press's own.
inline constexpr UINT WM_CLOSEPOPUP = WM_USER + 1;

class NotePopup : public desk16::WindowObject {
 public:
  // Room for the note's own copy of its text, terminator included.
  static constexpr size_t kNoteTextSize = 1024;
  // The width at which the text wraps.
  static constexpr INT kWrapWidth = 400;
  // Width of the shadow bands at the right and at the bottom.
  static constexpr INT kShadowWidth = 16;

  // x, y: the note's place in the parent's client area. A text longer than the note holds is
  // cut on a character boundary, so the box measures what it shows.
  NotePopup(desk16::WindowObject* parent, INT x, INT y, const char* text);
  // Releases the shadow's bitmap and brush, then the window.
  ~NotePopup() override;

  const char* ClassName() override;
  void ClassSettings(WNDCLASS& settings) override;
  void Paint(HDC dc, PAINTSTRUCT& paint) override;
  // Measures text wrapped at kWrapWidth into rect, with 10 pixels to spare at the right.
  virtual void CalcTextRect(RECT& rect, const char* text);

  const desk16::HandlerTable& Handlers() const override;

  const RECT& GetTextRect() const { return TextRect; }
  const char* GetNoteText() const { return NoteText; }

 protected:
  void Dismiss(desk16::MessageRecord& message);
  void CalculateSize(desk16::MessageRecord& message);
  void PaintFrame(desk16::MessageRecord& message);

  // A derived note may draw with the shadow's brush too.
  HBITMAP PatternBitmap;
  HBRUSH ShadowBrush;
  RECT TextRect;
  char NoteText[kNoteTextSize] = {};
};
