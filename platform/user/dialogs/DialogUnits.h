// Dialog units: a quarter of the system font's average character width across, an eighth of
// its height down, the average being that of "A".."Z" and "a".."z" rounded.
#pragma once

#include "platform/api/types.h"

namespace desk16 {

class DialogUnits {
 public:
  // Measures the system font once; keep the result for all the rectangles of one dialog.
  static DialogUnits OfSystemFont();

  // The base units in pixels: x the average width, y the font height.
  POINT Base() const { return base_; }
  // Each edge on its own, as MapDialogRect converts a rectangle.
  RECT ToPixels(const RECT& units) const;
  // The position and the size each on its own, as the dialog manager places its windows, so
  // that controls of one size in the template come out of one size on the screen.
  RECT PlaceToPixels(int x, int y, int width, int height) const;
  // The fewest units that cover so many pixels.
  int WidthInUnits(int pixels) const;
  int HeightInUnits(int pixels) const;
  // The most units that fit in so many pixels.
  int WidthWithin(int pixels) const;
  int HeightWithin(int pixels) const;

 private:
  explicit DialogUnits(POINT base) : base_(base) {}
  int Across(int units) const;
  int Down(int units) const;

  POINT base_;
};

}  // namespace desk16
