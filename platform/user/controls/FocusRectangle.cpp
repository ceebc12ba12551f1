/*
 * Hands the rectangle on to InvertedFrame, which does all the drawing itself.
 */
#include "platform/user/controls/FocusRectangle.h"

#include "platform/user/windows/InvertedFrame.h"

namespace desk16 {

void FocusRectangle::Draw(HDC dc, const RECT& rect) {
  InvertedFrame::Draw(dc, rect, 1);
}

}  // namespace desk16
