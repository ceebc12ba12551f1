#include "platform/user/controls/SystemIcons.h"

#include "platform/api/dialog.h"
#include "platform/user/windows/RectMath.h"

namespace desk16 {

void SystemIcons::Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  RECT rect = MakeRect(left, top, right, bottom);
  FillRect(dc, &rect, brush);
}

// Each shape makes one brush for all its rows: deleting a drawing object is not cheap.
void SystemIcons::Bar(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  Fill(dc, left, top, right, bottom, brush);
  DeleteObject(brush);
}

// A disc centred in the icon's square, drawn row by row.
void SystemIcons::Disc(HDC dc, int x, int y, int radius, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  int centre = kSize / 2;
  for (int row = -radius; row < radius; ++row) {
    int half = 0;
    double dy = row + 0.5;
    while ((half + 0.5) * (half + 0.5) + dy * dy <= static_cast<double>(radius) * radius) {
      ++half;
    }
    Fill(dc, x + centre - half, y + centre + row, x + centre + half, y + centre + row + 1, brush);
  }
  DeleteObject(brush);
}

// A triangle standing on the icon's bottom edge, inset pixels inside the full one.
void SystemIcons::Triangle(HDC dc, int x, int y, int inset, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  for (int row = 2 * inset; row < kSize - 1 - inset; ++row) {
    int half = (row + 2) / 2 - inset;
    Fill(dc, x + kSize / 2 - half, y + 1 + row, x + kSize / 2 + half, y + 2 + row, brush);
  }
  DeleteObject(brush);
}

// The marks inside the shapes, a pixel pattern each, drawn at twice its size: a font's glyph
// would be too thin and too small for a 32-pixel icon.
namespace {

constexpr int kMarkScale = 2;

constexpr std::array<std::string_view, 11> kQuestionMark = {
    "..####..", ".##..##.", "##....##", "......##", ".....##.", "....##..",
    "...##...", "...##...", "........", "...##...", "...##..."};
constexpr std::array<std::string_view, 10> kExclamationMark = {"###", "###", "###", "###", "###",
                                                               ".#.", ".#.", "...", "###", "###"};
constexpr std::array<std::string_view, 9> kInformationMark = {
    ".##.", ".##.", "....", "###.", ".##.", ".##.", ".##.", ".##.", "####"};

}  // namespace

template <size_t Rows>
void SystemIcons::Mark(HDC dc, int x, int top, const std::array<std::string_view, Rows>& rows,
                       COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  int left = x + (kSize - static_cast<int>(rows[0].size()) * kMarkScale) / 2;
  for (size_t row = 0; row < Rows; ++row) {
    for (size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] != '#') {
        continue;
      }
      int pixelLeft = left + static_cast<int>(column) * kMarkScale;
      int pixelTop = top + static_cast<int>(row) * kMarkScale;
      Fill(dc, pixelLeft, pixelTop, pixelLeft + kMarkScale, pixelTop + kMarkScale, brush);
    }
  }
  DeleteObject(brush);
}

bool SystemIcons::Draw(HDC dc, int x, int y, HICON icon) {
  constexpr COLORREF kBlack = RGB(0, 0, 0);
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  switch (icon.Value()) {
    case IDI_HAND:
      Disc(dc, x, y, 15, kBlack);
      Disc(dc, x, y, 14, RGB(255, 0, 0));
      // The stop sign's bar across its middle.
      Bar(dc, x + 6, y + 13, x + kSize - 6, y + 19, kWhite);
      return true;
    case IDI_EXCLAMATION:
      Triangle(dc, x, y, 0, kBlack);
      Triangle(dc, x, y, 1, RGB(255, 255, 0));
      Mark(dc, x, y + 9, kExclamationMark, kBlack);
      return true;
    case IDI_QUESTION:
      Disc(dc, x, y, 15, kBlack);
      Disc(dc, x, y, 14, kWhite);
      Mark(dc, x, y + 5, kQuestionMark, RGB(0, 128, 0));
      return true;
    case IDI_ASTERISK:
      Disc(dc, x, y, 15, kBlack);
      Disc(dc, x, y, 14, RGB(0, 0, 255));
      Mark(dc, x, y + 7, kInformationMark, kWhite);
      return true;
    default:
      return false;
  }
}

HICON SystemIcons::ForMessageBox(UINT flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
      return HICON(IDI_HAND);
    case MB_ICONQUESTION:
      return HICON(IDI_QUESTION);
    case MB_ICONEXCLAMATION:
      return HICON(IDI_EXCLAMATION);
    case MB_ICONASTERISK:
      return HICON(IDI_ASTERISK);
    default:
      return HICON();
  }
}

}  // namespace desk16
