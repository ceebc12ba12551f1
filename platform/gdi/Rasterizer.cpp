#include "platform/gdi/Rasterizer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/PixelColor.h"
#include "platform/gdi/RasterOperation.h"
#include "platform/gdi/RectMath.h"

namespace desk16 {
namespace {

// Rows are worked in chunks, each a multiple of the pattern's width so that every chunk starts
// at the same phase of the pattern and one chunk's worth of each distinct pattern row serves
// them all. The rows are kept to this many pixels in all, so they stay in the first-level cache
// while the destination streams past (full-width rows of an eight-row pattern would not).
constexpr int kPatternBudget = 2048;

// The pattern's distinct rows across one chunk of a rectangle: row r serves surface rows
// top + r, top + r + period, ...
class ExpandedPattern {
 public:
  ExpandedPattern(const BrushPattern& pattern, const RECT& rect)
      : rows_(std::min(pattern.RowPeriod(), std::max(1, Height(rect)))),
        chunk_(kPatternBudget / rows_ / BrushPattern::kSize * BrushPattern::kSize),
        width_(std::max(std::min(Width(rect), chunk_), kPatternPeriod)) {
    pixels_.resize(static_cast<size_t>(rows_) * width_);
    for (int r = 0; r < rows_; ++r) {
      pattern.ExpandRow(rect.left, rect.top + r, width_, pixels_.data() + r * width_);
    }
    if (pattern.HasHoles()) {
      drawn_.resize(pixels_.size());
      for (int r = 0; r < rows_; ++r) {
        pattern.ExpandMask(rect.left, rect.top + r, width_, drawn_.data() + r * width_);
      }
    }
  }

  int Chunk() const { return chunk_; }
  bool HasHoles() const { return !drawn_.empty(); }
  const uint32_t* Row(int offset) const { return pixels_.data() + (offset % rows_) * width_; }
  const uint8_t* Drawn(int offset) const {
    return drawn_.empty() ? nullptr : drawn_.data() + (offset % rows_) * width_;
  }

 private:
  int rows_;
  int chunk_;
  int width_;
  std::vector<uint32_t> pixels_;
  std::vector<uint8_t> drawn_;
};

// Runs the operation on up to one chunk; where the pattern has holes, those pixels keep their
// value.
void ApplyChunk(RopRowFunction apply, uint32_t* destination, const uint32_t* pattern,
                const uint32_t* source, const uint8_t* drawn, int count,
                std::vector<uint32_t>& scratch) {
  if (drawn == nullptr) {
    apply(destination, pattern, source, count);
    return;
  }
  scratch.assign(destination, destination + count);
  apply(scratch.data(), pattern, source, count);
  for (int i = 0; i < count; ++i) {
    if (drawn[i]) {
      destination[i] = scratch[i];
    }
  }
}

// One row of count pixels at offset rows below the rectangle's top, chunk by chunk; without a
// pattern the whole row is one chunk. source, when given, covers the whole row.
void ApplyRow(RopRowFunction apply, uint32_t* destination, const ExpandedPattern* pattern,
              int offset, const uint32_t* source, int count, std::vector<uint32_t>& scratch) {
  if (pattern == nullptr) {
    ApplyChunk(apply, destination, nullptr, source, nullptr, count, scratch);
    return;
  }
  const uint32_t* patternRow = pattern->Row(offset);
  const uint8_t* drawn = pattern->Drawn(offset);
  for (int start = 0; start < count; start += pattern->Chunk()) {
    ApplyChunk(apply, destination + start, patternRow, source != nullptr ? source + start : nullptr,
               drawn, std::min(pattern->Chunk(), count - start), scratch);
  }
}

}  // namespace

DrawingColors Rasterizer::Colors() const {
  const DeviceContextState& state = context_.State();
  DrawingColors colors{PixelFromColor(state.textColor), PixelFromColor(state.backgroundColor),
                       state.backgroundMode != TRANSPARENT};
  if (context_.Target().IsMonochrome()) {
    colors.text = NearestMonochrome(colors.text);
    colors.background = NearestMonochrome(colors.background);
  }
  return colors;
}

BrushPattern Rasterizer::Realize(const Brush& brush) const {
  return brush.Realize(Colors(), context_.Target().Format(), context_.State().brushOrigin);
}

void Rasterizer::FillPattern(const RECT& logical, const Brush* brush, uint8_t ropIndex) {
  bool needsPattern = UsesPattern(ropIndex);
  if (needsPattern && (brush == nullptr || brush->Style() == BrushStyle::Null)) {
    return;
  }
  BrushPattern pattern = needsPattern ? Realize(*brush) : BrushPattern::Solid(0);
  Region clip = context_.Clip(logical);
  for (const RECT& rect : clip.Rects()) {
    FillClippedRect(rect, needsPattern ? &pattern : nullptr, ropIndex);
  }
}

void Rasterizer::FillClippedRect(const RECT& rect, const BrushPattern* pattern, uint8_t ropIndex) {
  // An operation that ignores the destination, with no pattern or a solid one, gives every
  // pixel the same value: a plain fill, the cheapest way to write memory.
  if (!UsesDestination(ropIndex) && (pattern == nullptr || pattern->IsSolid())) {
    uint32_t patternPixel = pattern != nullptr ? pattern->SolidPixel() : 0;
    FillSurfaceRect(rect, EvaluateRop(ropIndex, patternPixel, 0, 0) & kPixelMask);
    return;
  }
  Surface& surface = context_.Target();
  std::optional<ExpandedPattern> rows;
  if (pattern != nullptr) {
    rows.emplace(*pattern, rect);
  }
  int width = Width(rect);
  if (rows && !rows->HasHoles()) {
    // Every pixel is drawn: each row needs only one period of its pattern row.
    RopPatternRowFunction apply = RopPatternRowFor(ropIndex);
    for (int y = rect.top; y < rect.bottom; ++y) {
      apply(surface.Row(y) + rect.left, rows->Row(y - rect.top), width);
    }
    surface.RecordDamage(rect);
    return;
  }
  RopRowFunction apply = RopRowFor(ropIndex);
  std::vector<uint32_t> scratch;
  for (int y = rect.top; y < rect.bottom; ++y) {
    int offset = y - rect.top;
    ApplyRow(apply, surface.Row(y) + rect.left, rows ? &*rows : nullptr, offset, nullptr, width,
             scratch);
  }
  surface.RecordDamage(rect);
}

void Rasterizer::Blit(const RECT& logical, const DeviceContext& source, POINT sourceLogical,
                      const Brush* brush, uint8_t ropIndex) {
  bool needsPattern = UsesPattern(ropIndex);
  if (needsPattern && (brush == nullptr || brush->Style() == BrushStyle::Null)) {
    return;
  }
  BrushPattern pattern = needsPattern ? Realize(*brush) : BrushPattern::Solid(0);
  RECT onSurface = context_.ToSurface(logical);
  // Surface offset from a destination pixel to its source pixel.
  int dx = sourceLogical.x + source.Origin().x - onSurface.left;
  int dy = sourceLogical.y + source.Origin().y - onSurface.top;
  // Clamped rather than wrapped: a source beyond 16-bit reach must not land back in place.
  RECT sourceBounds =
      MakeRect(-dx, -dy, source.Target().Width() - dx, source.Target().Height() - dy);
  Region clip = context_.ClipSurfaceRect(Intersection(onSurface, sourceBounds));
  // Within one surface, a piece of the clip region copied early may overwrite what a later
  // piece reads; those read from a copy of the pixels as they were.
  std::optional<Surface> before;
  if (&source.Target() == &context_.Target() && clip.Rects().size() > 1) {
    before.emplace(source.Target());
  }
  const Surface& from = before ? *before : source.Target();
  for (const RECT& rect : clip.Rects()) {
    BlitClippedRect(rect, source, from, dx, dy, needsPattern ? &pattern : nullptr, ropIndex);
  }
}

void Rasterizer::BlitClippedRect(const RECT& rect, const DeviceContext& source, const Surface& from,
                                 int dx, int dy, const BrushPattern* pattern, uint8_t ropIndex) {
  Surface& surface = context_.Target();
  RopRowFunction apply = RopRowFor(ropIndex);
  std::optional<ExpandedPattern> rows;
  if (pattern != nullptr) {
    rows.emplace(*pattern, rect);
  }
  int width = Width(rect);
  std::vector<uint32_t> converted(width);
  std::vector<uint32_t> scratch;
  // Within one surface, go against the direction of the move so no row is read after it has
  // been written; each row goes through a copy, which settles overlap within the row.
  bool upwards = &from == &surface && dy < 0;
  for (int i = 0; i < Height(rect); ++i) {
    int y = upwards ? rect.bottom - 1 - i : rect.top + i;
    int offset = y - rect.top;
    ConvertSourceRow(from.Row(y + dy) + rect.left + dx, width, source, converted.data());
    ApplyRow(apply, surface.Row(y) + rect.left, rows ? &*rows : nullptr, offset, converted.data(),
             width, scratch);
  }
  surface.RecordDamage(rect);
}

void Rasterizer::ConvertSourceRow(const uint32_t* pixels, int count, const DeviceContext& source,
                                  uint32_t* converted) const {
  bool fromMonochrome = source.Target().IsMonochrome();
  if (fromMonochrome == context_.Target().IsMonochrome()) {
    std::copy(pixels, pixels + count, converted);
  } else if (fromMonochrome) {
    // Monochrome to colour through the destination's colours: black bits take the text colour,
    // white bits the background colour.
    uint32_t text = PixelFromColor(context_.State().textColor);
    uint32_t background = PixelFromColor(context_.State().backgroundColor);
    for (int i = 0; i < count; ++i) {
      converted[i] = pixels[i] != 0 ? background : text;
    }
  } else {
    // Colour to monochrome through the source's background colour: it becomes white, every
    // other colour black.
    uint32_t background = PixelFromColor(source.State().backgroundColor);
    for (int i = 0; i < count; ++i) {
      converted[i] = pixels[i] == background ? Surface::kWhite : Surface::kBlack;
    }
  }
}

void Rasterizer::FillSurfaceRect(const RECT& onSurface, uint32_t pixel) {
  Surface& surface = context_.Target();
  if (onSurface.left == 0 && onSurface.right == surface.Width() &&
      surface.Stride() == surface.Width()) {
    // Whole rows lie next to each other (not so in a wider window's lent pixels): one run from
    // the first to the last.
    std::fill(surface.Row(onSurface.top), surface.Row(onSurface.bottom), pixel);
  } else {
    for (int y = onSurface.top; y < onSurface.bottom; ++y) {
      std::fill(surface.Row(y) + onSurface.left, surface.Row(y) + onSurface.right, pixel);
    }
  }
  surface.RecordDamage(onSurface);
}

}  // namespace desk16
