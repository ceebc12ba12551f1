/*
 * Converts between dialog units and pixels with one pair of base units, taken from the system font
 * when the object is made. Results in pixels drop the fraction; the way back comes in two forms,
 * rounding up to cover a length or down to fit inside it.
 */
#include "platform/user/dialogs/DialogUnits.h"

#include "platform/api/gdi.h"
#include "platform/api/user.h"
#include "platform/user/windows/RectMath.h"

namespace desk16 {

DialogUnits DialogUnits::OfSystemFont() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr int kLetters = sizeof kAlphabet - 1;
  HDC dc = GetDC(HWND());
  SelectObject(dc, ToFont(GetStockObject(SYSTEM_FONT)));
  int width = LOWORD(GetTextExtent(dc, kAlphabet, kLetters));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  ReleaseDC(HWND(), dc);
  // Half the divisor is added to round to nearest: a width of 390 over 52 letters, 7.5, gives 8.
  int average = (width + kLetters / 2) / kLetters;
  // Neither base may be 0, since the conversions to units divide by them.
  return DialogUnits(
      MakePoint(average > 0 ? average : 1, metrics.tmHeight > 0 ? metrics.tmHeight : 1));
}

int DialogUnits::Across(int units) const {
  return units * base_.x / 4;
}

int DialogUnits::Down(int units) const {
  return units * base_.y / 8;
}

RECT DialogUnits::ToPixels(const RECT& units) const {
  return MakeRect(Across(units.left), Down(units.top), Across(units.right), Down(units.bottom));
}

// With a base of 7, x 1 and width 5 give edges 1 and 9; converting the right edge 6 directly would
// give 10.
RECT DialogUnits::PlaceToPixels(int x, int y, int width, int height) const {
  int left = Across(x);
  int top = Down(y);
  return MakeRect(left, top, left + Across(width), top + Down(height));
}

int DialogUnits::WidthInUnits(int pixels) const {
  int base = base_.x;
  // Rounds up: 33 pixels at base 8 need 17 units, where WidthWithin answers 16.
  return (pixels * 4 + base - 1) / base;
}

int DialogUnits::HeightInUnits(int pixels) const {
  int base = base_.y;
  return (pixels * 8 + base - 1) / base;
}

int DialogUnits::WidthWithin(int pixels) const {
  return pixels * 4 / base_.x;
}

int DialogUnits::HeightWithin(int pixels) const {
  return pixels * 8 / base_.y;
}

}  // namespace desk16
