// Update regions, visible regions and the device contexts windows draw through.
//
// Windows draw straight onto the one screen surface; each context is clipped to what of its
// window can be seen. Update regions are kept in screen coordinates and cover frame and client:
// BeginPaint sends WM_NCPAINT when the frame is part of the update and WM_ERASEBKGND when the
// background is to be erased. Whenever a parent without WS_CLIPCHILDREN paints over a child,
// the child is invalidated, frame and client, so it is painted again on top (the note's
// see-through shadow darkens what its parent painted beneath it).
#pragma once

#include <map>

#include "platform/api/user.h"
#include "platform/gdi/Region.h"

namespace desk16 {

class DisplayBackend;
class Window;
class WindowTree;

enum class RegionPart { WholeWindow, ClientOnly };
enum class Erase { No, Yes };

class PaintManager {
 public:
  // Paints the windows of tree, presenting what changed to display (none: nothing is shown).
  PaintManager(WindowTree& tree, DisplayBackend* display) : tree_(tree), display_(display) {}

  // A window came into view (shown, moved, sized or raised): it and its shown descendants are
  // invalidated whole, and its frame is painted at once.
  void WindowShown(Window& window);
  // Something that covered this screen area went away: whatever lies beneath repaints.
  void AreaUncovered(const RECT& screen);

  // rect is in client coordinates; null means the whole client area.
  void Invalidate(Window& window, const RECT* rect, Erase erase);
  void InvalidateFrame(Window& window);
  void Validate(Window& window, const RECT* rect);
  // The update region's bounds in client coordinates; empty when there is nothing to paint.
  RECT UpdateBounds(const Window& window) const;

  // The first window, parents before children, that waits to be painted (within root).
  HWND NextToPaint(HWND root) const;

  HDC BeginPaint(Window& window, PAINTSTRUCT& paint);
  void EndPaint(const PAINTSTRUCT& paint);
  HDC GetDC(const Window& window, RegionPart part);
  // A client-area context that draws only within area (screen coordinates) as well.
  HDC GetClippedDC(const Window& window, const Region& area);
  // Sends WM_ERASEBKGND with a context clipped to what waits to be painted; the erase stays due
  // when the window left it undone.
  void EraseUpdate(Window& window);
  // The whole screen, drawn on over every window, as GetDC of no window gives.
  HDC GetScreenDC();
  bool ReleaseDC(HDC dc);
  // Sends WM_NCPAINT to a shown window now, as showing and activation do.
  void PaintFrame(HWND window);

  Region VisibleRegion(const Window& window, RegionPart part) const;
  // Hands what was drawn since the last call to the display.
  void Present();

 private:
  void ClipToAncestors(const Window& window, Region& region) const;
  void SubtractFrontSiblings(const Window& window, Region& region) const;
  void InvalidateChildrenUnder(const Window& parent, const Region& painted);
  void AddUpdate(Window& window, const Region& area, Erase erase);
  bool HasFrame(const Window& window) const;

  WindowTree& tree_;
  DisplayBackend* const display_;
  std::map<uint16_t, HWND> contexts_;  // contexts handed out, by HDC value
};

}  // namespace desk16
