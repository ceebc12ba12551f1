#include "popup/NotePopup.h"

#include <algorithm>

#include "platform/api/kernel.h"

namespace {

// An 8x8 checkerboard, one bit a pixel, each row padded to 16 bits.
constexpr BYTE kCheckerboardRows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                        0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
// Destination AND pattern: the checkerboard's clear bits take the black text colour and darken
// what lies beneath, its set bits take the white background and leave it as it is.
constexpr DWORD kShadowOperation = 0x00A000C9;
// The client area lies inside the frame's pixel, and at the right and bottom inside the shadow.
constexpr INT kNearInset = 1;
constexpr INT kFarInset = 1 + NotePopup::kShadowWidth;
// The window is the text's extent plus this, less the note's own position.
constexpr INT kBoxMargin = 48;
// Room left after the widest line.
constexpr INT kTextSpareRight = 10;

// An edge moved in int and clamped to what a RECT holds, as the window system does: an edge
// pushed past the end stays at it rather than coming round the other side.
int16_t Moved(int16_t edge, INT by) {
  return static_cast<int16_t>(std::clamp(edge + by, -32768, 32767));
}

}  // namespace

NotePopup::NotePopup(desk16::WindowObject* parent, INT x, INT y, const char* text)
    : WindowObject(parent, nullptr) {
  // 1. Measure the text the note will hold: kNoteTextSize - 1 bytes at most, a longer one cut
  // where a character ends.
  char shown[kNoteTextSize];
  lstrcpyn(shown, text, sizeof shown);
  CalcTextRect(TextRect, shown);
  // 2. Place and size the box around it.
  desk16::CreationAttributes& attributes = Attributes();
  attributes.x = x;
  attributes.y = y;
  attributes.width = static_cast<INT>(TextRect.right + kBoxMargin - x);
  attributes.height = static_cast<INT>(TextRect.bottom + kBoxMargin - y);
  // 3. The overlapped styles' frame and caption never show: the note draws its own.
  attributes.style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  // 4. The shadow's brush, then the note's own copy of the text.
  PatternBitmap = CreateBitmap(8, 8, 1, 1, kCheckerboardRows);
  ShadowBrush = CreatePatternBrush(PatternBitmap);
  lstrcpyn(NoteText, shown, sizeof NoteText);
  EnableKeyboardHandler();
}

NotePopup::~NotePopup() {
  if (ShadowBrush) {
    DeleteObject(ShadowBrush);
  }
  if (PatternBitmap) {
    DeleteObject(PatternBitmap);
  }
}

const char* NotePopup::ClassName() {
  return "SPOPUP";
}

void NotePopup::ClassSettings(WNDCLASS& settings) {
  WindowObject::ClassSettings(settings);
  settings.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
}

void NotePopup::CalcTextRect(RECT& rect, const char* text) {
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  SelectObject(dc, ToFont(GetStockObject(SYSTEM_FONT)));
  rect = RECT{0, 0, kWrapWidth, 0};
  DrawText(dc, text, -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  rect.right = Moved(rect.right, kTextSpareRight);
  DeleteDC(dc);
}

// Every paint takes the focus and the capture again, so a note that was covered and uncovered
// still catches the next press wherever it comes.
void NotePopup::Paint(HDC dc, PAINTSTRUCT&) {
  RECT textPlace{Moved(TextRect.left, kShadowWidth), Moved(TextRect.top, kShadowWidth),
                 Moved(TextRect.right, kShadowWidth), Moved(TextRect.bottom, kShadowWidth)};
  DrawText(dc, NoteText, -1, &textPlace, DT_WORDBREAK | DT_NOPREFIX);
  SetFocus(Handle());
  SetCapture(Handle());
}

const desk16::HandlerTable& NotePopup::Handlers() const {
  static const desk16::HandlerTable table(
      WindowObject::Handlers(), {desk16::OnMessage(WM_RBUTTONDOWN, &NotePopup::Dismiss),
                                 desk16::OnMessage(WM_MBUTTONDOWN, &NotePopup::Dismiss),
                                 desk16::OnMessage(WM_LBUTTONDOWN, &NotePopup::Dismiss),
                                 desk16::OnMessage(WM_KEYDOWN, &NotePopup::Dismiss),
                                 desk16::OnMessage(WM_SYSKEYDOWN, &NotePopup::Dismiss),
                                 desk16::OnMessage(WM_NCCALCSIZE, &NotePopup::CalculateSize),
                                 desk16::OnMessage(WM_NCPAINT, &NotePopup::PaintFrame)});
  return table;
}

// The parent destroys the note inside the send: nothing of the note may be touched after it.
void NotePopup::Dismiss(desk16::MessageRecord& message) {
  ReleaseCapture();
  SendMessage(GetParent(message.window), WM_CLOSEPOPUP, message.wParam, message.lParam);
}

// The same insets whatever wParam asks: the note has no other frame.
void NotePopup::CalculateSize(desk16::MessageRecord& message) {
  RECT& proposed = *PointerFromParameter<RECT>(message.lParam);
  proposed = RECT{Moved(proposed.left, kNearInset), Moved(proposed.top, kNearInset),
                  Moved(proposed.right, -kFarInset), Moved(proposed.bottom, -kFarInset)};
}

// The shadow bands darken what already lies beneath; the two corners they leave out are not
// painted at all, so they show the parent through.
void NotePopup::PaintFrame(desk16::MessageRecord& message) {
  // 1. The whole window, in its own coordinates.
  HDC dc = GetWindowDC(message.window);
  RECT screen;
  GetWindowRect(message.window, &screen);
  INT width = static_cast<INT>(screen.right - screen.left);
  INT height = static_cast<INT>(screen.bottom - screen.top);
  // 2. The bottom band, then the right one, with the checkerboard aligned afresh.
  UnrealizeObject(ShadowBrush);
  HBRUSH previous = SelectObject(dc, ShadowBrush);
  PatBlt(dc, kShadowWidth, static_cast<INT>(height - kShadowWidth),
         static_cast<INT>(width - kShadowWidth), kShadowWidth, kShadowOperation);
  PatBlt(dc, static_cast<INT>(width - kShadowWidth), kShadowWidth, kShadowWidth, height,
         kShadowOperation);
  SelectObject(dc, previous);
  // 3. The frame around the box, inside the shadow.
  HBRUSH frameBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  RECT frame{0, 0, Moved(width, -kShadowWidth), Moved(height, -kShadowWidth)};
  FrameRect(dc, &frame, frameBrush);
  DeleteObject(frameBrush);
  ReleaseDC(message.window, dc);
}
