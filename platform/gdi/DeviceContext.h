// A device context: a surface to draw on, where its logical (0,0) lies, the part of the surface
// it may touch, and the drawing state (objects, colours, positions) that SaveDC keeps.
#pragma once

#include <optional>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/types.h"
#include "platform/gdi/RectMath.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

namespace desk16 {

// What SaveDC saves and RestoreDC brings back, with the selected bitmap, which the context keeps
// beside it (so that a scope restoring the state leaves the bitmap to the code that selected it).
struct DeviceContextState {
  HBRUSH brush;
  HPEN pen;
  HFONT font;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF backgroundColor = RGB(255, 255, 255);
  INT backgroundMode = OPAQUE;
  POINT brushOrigin{};  // in surface coordinates: brushes align to the screen
  POINT position{};     // MoveTo/LineTo's current position, logical
};

enum class DeviceKind { Screen, Memory };

class DeviceContext {
 public:
  // A screen context draws on the screen; a memory context on the bitmap selected into it.
  DeviceContext(DeviceKind kind, Surface& surface, const DeviceContextState& initial);

  DeviceKind Kind() const { return kind_; }
  Surface& Target() const { return *surface_; }

  // Where logical (0,0) lies on the surface. The window manager sets this to a window's corner.
  void SetOrigin(int x, int y) { origin_ = MakePoint(x, y); }
  POINT Origin() const { return origin_; }
  // The part of the surface drawing may touch, in surface coordinates; without one, all of it.
  void SetVisibleRegion(const Region& region) { visible_ = region; }
  const std::optional<Region>& VisibleRegion() const { return visible_; }

  // The pixels a drawing call on logical rectangle may change: in surface coordinates, inside
  // the surface and the visible region.
  Region Clip(const RECT& logical) const;
  // The same for a rectangle already in surface coordinates.
  Region ClipSurfaceRect(const RECT& onSurface) const;
  RECT ToSurface(const RECT& logical) const;

  DeviceContextState& State() { return state_; }
  const DeviceContextState& State() const { return state_; }
  // Answers the new depth of the stack of saved states.
  int Save();
  // A positive level restores the state and the bitmap saved at that depth, a negative one
  // counts back from the newest; the states above it are dropped. False for a level that is not
  // there.
  bool Restore(int level);
  // Every state this context holds, the current one and the saved ones.
  template <typename Visitor>
  void ForEachState(Visitor&& visit) const {
    visit(state_);
    for (const Saved& saved : saved_) {
      visit(saved.state);
    }
  }

  HBITMAP SelectedBitmap() const { return bitmap_; }
  // A memory context draws on the bitmap selected into it.
  void SelectBitmap(HBITMAP bitmap, Surface& pixels) {
    bitmap_ = bitmap;
    surface_ = &pixels;
  }
  // Whether the current or a saved state holds the bitmap.
  bool HoldsBitmap(HBITMAP bitmap) const;
  // The bitmaps of the current and the saved states.
  std::vector<HBITMAP> HeldBitmaps() const;

 private:
  struct Saved {
    DeviceContextState state;
    HBITMAP bitmap;
    Surface* surface;
  };

  DeviceKind kind_;
  Surface* surface_;
  POINT origin_{};
  std::optional<Region> visible_;
  DeviceContextState state_;
  std::vector<Saved> saved_;
  HBITMAP bitmap_;
};

// Keeps a context's drawing state for the length of a scope, as SaveDC and RestoreDC would.
class SavedDeviceContextState {
 public:
  explicit SavedDeviceContextState(DeviceContext& context)
      : context_(context), saved_(context.State()) {}
  ~SavedDeviceContextState() { context_.State() = saved_; }
  SavedDeviceContextState(const SavedDeviceContextState&) = delete;
  SavedDeviceContextState& operator=(const SavedDeviceContextState&) = delete;

 private:
  DeviceContext& context_;
  DeviceContextState saved_;
};

}  // namespace desk16
