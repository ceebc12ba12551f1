// A pen: the style, width and colour lines and rectangle outlines are drawn with.
#pragma once

#include "platform/api/types.h"
#include "platform/gdi/GdiObject.h"

namespace desk16 {

class Pen : public GdiObject {
 public:
  Pen(int style, int width, COLORREF color)
      : GdiObject(ObjectKind::Pen), style_(style), width_(width < 1 ? 1 : width), color_(color) {}

  int Style() const { return style_; }
  int Width() const { return width_; }
  COLORREF Color() const { return color_; }

 private:
  int style_;
  int width_;
  COLORREF color_;
};

}  // namespace desk16
