/*
 * Draws a pen line by walking Bresenham's points and stamping a pen-sized square at each. The
 * constructor turns the pen and background colours into surface pixels once, so later changes to
 * the context's colours do not reach an existing drawer. Draw sets the clip region first, because
 * Plot tests each pixel against it, and records damage once after the walk.
 */
#include "platform/gdi/LineDrawer.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/api/gdi.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/RectMath.h"

namespace desk16 {
namespace {

// Alternating on and off lengths in pixels of each dashed style.
std::span<const int> DashLengths(int style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH:
      return kDash;
    case PS_DOT:
      return kDot;
    case PS_DASHDOT:
      return kDashDot;
    case PS_DASHDOTDOT:
      return kDashDotDot;
    default:
      return {};
  }
}

uint32_t ForSurface(COLORREF color, const Surface& surface) {
  uint32_t pixel = PixelFromColor(color);
  return surface.IsMonochrome() ? NearestMonochrome(pixel) : pixel;
}

}  // namespace

LineDrawer::LineDrawer(DeviceContext& context, const Pen& pen)
    : context_(context),
      pen_(pen),
      penPixel_(ForSurface(pen.Color(), context.Target())),
      gapPixel_(ForSurface(context.State().backgroundColor, context.Target())),
      opaqueGaps_(context.State().backgroundMode != TRANSPARENT) {}

// Reduces the step to one period of the pattern and walks the lengths, even entries being on. For
// PS_DASHDOT the period is 24: step 40 becomes 16, passes 9 and 6 to leave 1, and falls in the
// third entry, which is on. Styles without a pattern and pens wider than 1 are solid.
bool LineDrawer::DashIsOn(int step) const {
  std::span<const int> lengths = DashLengths(pen_.Style());
  if (lengths.empty() || pen_.Width() > 1) {
    return true;
  }
  int period = 0;
  for (int length : lengths) {
    period += length;
  }
  int position = step % period;
  for (size_t i = 0; i < lengths.size(); ++i) {
    if (position < lengths[i]) {
      return i % 2 == 0;
    }
    position -= lengths[i];
  }
  return true;
}

void LineDrawer::Draw(POINT from, POINT to) {
  if (pen_.Style() == PS_NULL) {
    return;
  }
  int half = pen_.Width() / 2;
  // Right and bottom are exclusive. A pen of width 3 going from x = 10 to 20 has half = 1, so the
  // bounds run from 9 to 22.
  RECT bounds = MakeRect(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
                         std::max(from.x, to.x) + pen_.Width() - half,
                         std::max(from.y, to.y) + pen_.Width() - half);
  clip_ = context_.Clip(bounds);
  int dx = std::abs(to.x - from.x);
  int dy = -std::abs(to.y - from.y);
  int stepX = from.x < to.x ? 1 : -1;
  int stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  int x = from.x;
  int y = from.y;
  for (int step = 0; x != to.x || y != to.y; ++step) {
    Plot(x, y, step);
    // Both tests must use the error from before this step, since the first branch changes it. From
    // (0,0) to (4,2) this plots (0,0), (1,1), (2,1) and (3,2).
    int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
  for (const RECT& rect : clip_.Rects()) {
    context_.Target().RecordDamage(rect);
  }
}

void LineDrawer::Plot(int x, int y, int step) {
  bool on = DashIsOn(step);
  // With a transparent background the gaps keep what is already on the surface.
  if (!on && !opaqueGaps_) {
    return;
  }
  uint32_t pixel = on ? penPixel_ : gapPixel_;
  Surface& surface = context_.Target();
  POINT origin = context_.Origin();
  int half = pen_.Width() / 2;
  for (int row = 0; row < pen_.Width(); ++row) {
    for (int column = 0; column < pen_.Width(); ++column) {
      // The points are logical, while the clip region and rows are in surface coordinates, so the
      // origin is added here.
      int surfaceX = x + origin.x + column - half;
      int surfaceY = y + origin.y + row - half;
      if (clip_.Contains(surfaceX, surfaceY)) {
        surface.Row(surfaceY)[surfaceX] = pixel;
      }
    }
  }
}

}  // namespace desk16
