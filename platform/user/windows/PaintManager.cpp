/*
 * Collects the screen areas that windows must repaint and hands out device contexts clipped to
 * what can be seen of them. WindowShown, AreaUncovered and the invalidating methods add to a
 * window's update region through AddUpdate; NextToPaint finds a window that waits, and BeginPaint
 * takes its region, clears it and sends the frame and background messages. VisibleRegion supplies
 * the clipping for both painting and contexts. Contexts from GetDC and GetScreenDC are entered in
 * contexts_, which ReleaseDC relies on, and Present passes the changed pixels on.
 */
#include "platform/user/windows/PaintManager.h"

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/Screen.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

void PaintManager::ClipToAncestors(const Window& window, Region& region) const {
  for (Window* ancestor = tree_.Find(window.Parent()); ancestor != nullptr;
       ancestor = tree_.Find(ancestor->Parent())) {
    region.Intersect(tree_.ScreenClient(*ancestor));
    if (ancestor->Handle() == tree_.Desktop()) {
      break;
    }
  }
}

void PaintManager::SubtractFrontSiblings(const Window& window, Region& region) const {
  // Climbs through the ancestors as well, since a window in front of a parent also covers the
  // parent's children.
  for (const Window* current = &window; current != nullptr && current->Handle() != tree_.Desktop();
       current = tree_.Find(current->Parent())) {
    // Top-level windows always give way to those in front, children only with WS_CLIPSIBLINGS; the
    // continue below skips one level, not the climb.
    bool clipsSiblings = tree_.IsTopLevel(*current) || (current->Style() & WS_CLIPSIBLINGS) != 0;
    Window* parent = tree_.Find(current->Parent());
    if (!clipsSiblings || parent == nullptr) {
      continue;
    }
    for (HWND sibling : parent->Children()) {
      // Children are listed front to back, so the siblings before this window cover it and those
      // after it do not.
      if (sibling == current->Handle()) {
        break;
      }
      Window* front = tree_.Find(sibling);
      if (front != nullptr && front->IsVisibleStyle()) {
        region.Subtract(tree_.ScreenRect(*front));
      }
    }
  }
}

Region PaintManager::VisibleRegion(const Window& window, RegionPart part) const {
  // An empty region lets a context for a hidden window draw nothing.
  if (!tree_.IsShown(window)) {
    return Region();
  }
  Region region(part == RegionPart::WholeWindow ? tree_.ScreenRect(window)
                                                : tree_.ScreenClient(window));
  ClipToAncestors(window, region);
  SubtractFrontSiblings(window, region);
  if ((window.Style() & WS_CLIPCHILDREN) != 0) {
    for (HWND childHandle : window.Children()) {
      Window* child = tree_.Find(childHandle);
      if (child != nullptr && child->IsVisibleStyle()) {
        region.Subtract(tree_.ScreenRect(*child));
      }
    }
  }
  return region;
}

void PaintManager::AddUpdate(Window& window, const Region& area, Erase erase) {
  Region clipped = area;
  // Clips to the whole window, frame included. An area that misses the window adds nothing and
  // asks for no erase.
  clipped.Intersect(tree_.ScreenRect(window));
  if (clipped.IsEmpty()) {
    return;
  }
  window.AddUpdate(clipped, erase == Erase::Yes);
}

bool PaintManager::HasFrame(const Window& window) const {
  // Compares the real rectangles rather than the style, so a window that chose its own client area
  // is judged by the result.
  return !SameRect(window.Rect(), window.Client());
}

void PaintManager::WindowShown(Window& window) {
  tree_.VisitPaintOrder(window.Handle(), [&](Window& each) {
    if (tree_.IsShown(each)) {
      AddUpdate(each, Region(tree_.ScreenRect(each)), Erase::Yes);
    }
  });
  // This must follow the invalidation: PaintFrame takes the frame out of the update region, so
  // BeginPaint does not paint it a second time.
  PaintFrame(window.Handle());
}

void PaintManager::AreaUncovered(const RECT& screen) {
  tree_.VisitPaintOrder(tree_.Desktop(), [&](Window& each) {
    if (!tree_.IsShown(each)) {
      return;
    }
    // The tree is read as it stands, so the covering window must already be hidden or moved, or
    // its area would still be subtracted here.
    Region area = VisibleRegion(each, RegionPart::WholeWindow);
    area.Intersect(screen);
    AddUpdate(each, area, Erase::Yes);
  });
}

void PaintManager::Invalidate(Window& window, const RECT* rect, Erase erase) {
  RECT client = tree_.ScreenClient(window);
  RECT area = client;
  if (rect != nullptr) {
    // With the client area at (100, 50), a rectangle from (10, 10) to (20, 20) becomes (110, 60)
    // to (120, 70). The intersection keeps it off the frame.
    area = Intersection(Offset(*rect, client.left, client.top), client);
  }
  AddUpdate(window, Region(area), erase);
}

void PaintManager::InvalidateFrame(Window& window) {
  Region frame(tree_.ScreenRect(window));
  frame.Subtract(tree_.ScreenClient(window));
  AddUpdate(window, frame, Erase::No);
}

void PaintManager::Validate(Window& window, const RECT* rect) {
  // Null drops the frame's part of the update too, while a rectangle removes only its own area.
  if (rect == nullptr) {
    window.ClearUpdate();
    return;
  }
  RECT client = tree_.ScreenClient(window);
  window.SubtractUpdate(Region(Offset(*rect, client.left, client.top)));
}

RECT PaintManager::UpdateBounds(const Window& window) const {
  Region client = window.UpdateRegion();
  RECT screenClient = tree_.ScreenClient(window);
  // An update that touches only the frame gives empty bounds, though NextToPaint still reports the
  // window.
  client.Intersect(screenClient);
  if (client.IsEmpty()) {
    return RECT{};
  }
  return Offset(client.Bounds(), -screenClient.left, -screenClient.top);
}

HWND PaintManager::NextToPaint(HWND root) const {
  HWND found;
  tree_.VisitPaintOrder(root, [&](Window& each) {
    // The visit goes on after a match, so the test on found is what keeps the first one.
    if (!found && !each.UpdateRegion().IsEmpty() && tree_.IsShown(each)) {
      found = each.Handle();
    }
  });
  return found;
}

void PaintManager::InvalidateChildrenUnder(const Window& parent, const Region& painted) {
  // A parent that clips its children never drew over them, so they need no repaint.
  if ((parent.Style() & WS_CLIPCHILDREN) != 0 || painted.IsEmpty()) {
    return;
  }
  // Every descendant beneath goes, not only the children: a child that clips its own children
  // would leave them under the parent's paint when it repaints itself.
  for (HWND childHandle : parent.Children()) {
    tree_.VisitPaintOrder(childHandle, [&](Window& each) {
      if (tree_.IsShown(each)) {
        AddUpdate(each, painted, Erase::Yes);
      }
    });
  }
}

HDC PaintManager::BeginPaint(Window& window, PAINTSTRUCT& paint) {
  // The messages sent below may destroy the window; the reference notices, and Send returns a null
  // window then.
  WindowReference self(window);
  Region painted = window.UpdateRegion();
  // Covered parts are left out and then cleared with the rest; AreaUncovered adds them again once
  // they come into view.
  painted.Intersect(VisibleRegion(window, RegionPart::WholeWindow));
  bool erase = window.ErasePending();
  // Region and erase flag are copied first and cleared before any message goes out, so whatever
  // the window invalidates while it handles them waits for the next paint instead of being lost.
  window.ClearUpdate();
  RECT clientScreen = tree_.ScreenClient(window);
  Region frame = painted;
  frame.Subtract(clientScreen);
  Region client = painted;
  client.Intersect(clientScreen);
  InvalidateChildrenUnder(window, client);
  Window* painting = &window;
  if (!frame.IsEmpty()) {
    painting = self.Send(WM_NCPAINT, 1, 0).window;
    if (painting == nullptr) {
      paint = PAINTSTRUCT{};
      return HDC();
    }
  }
  HDC dc = GetClippedDC(*painting, client);
  paint = PAINTSTRUCT{};
  paint.hdc = dc;
  paint.rcPaint =
      client.IsEmpty() ? RECT{} : Offset(client.Bounds(), -clientScreen.left, -clientScreen.top);
  // fErase tells the program that the background is still to be erased: the erase was due and
  // WM_ERASEBKGND left it undone.
  if (erase && dc) {
    paint.fErase = self.Send(WM_ERASEBKGND, dc.Value(), 0).answer == 0 ? TRUE : FALSE;
  }
  return dc;
}

HDC PaintManager::GetClippedDC(const Window& window, const Region& area) {
  HDC dc = GetDC(window, RegionPart::ClientOnly);
  DeviceContext* context = FindDeviceContext(dc);
  if (context != nullptr) {
    Region clip = *context->VisibleRegion();
    // Intersecting can only narrow what GetDC allowed, so an area reaching under other windows
    // draws nothing there.
    clip.Intersect(area);
    context->SetVisibleRegion(clip);
  }
  return dc;
}

void PaintManager::EraseUpdate(Window& window) {
  HDC dc = GetClippedDC(window, window.UpdateRegion());
  WindowReference::SendResult erased = WindowReference(window).Send(WM_ERASEBKGND, dc.Value(), 0);
  ReleaseDC(dc);
  // Still due when the window left it undone, for BeginPaint to report.
  if (erased.window != nullptr) {
    erased.window->SetErasePending(erased.answer == 0);
  }
}

void PaintManager::EndPaint(const PAINTSTRUCT& paint) {
  ReleaseDC(paint.hdc);
}

HDC PaintManager::GetDC(const Window& window, RegionPart part) {
  HDC dc = CreateScreenDC();
  DeviceContext* context = FindDeviceContext(dc);
  if (context == nullptr) {
    return HDC();
  }
  RECT area =
      part == RegionPart::WholeWindow ? tree_.ScreenRect(window) : tree_.ScreenClient(window);
  // The origin puts (0, 0) at the corner of the window or of its client area, whichever part was
  // asked for.
  context->SetOrigin(area.left, area.top);
  context->SetVisibleRegion(VisibleRegion(window, part));
  contexts_[dc.Value()] = window.Handle();
  return dc;
}

HDC PaintManager::GetScreenDC() {
  HDC dc = CreateScreenDC();
  if (dc) {
    contexts_[dc.Value()] = tree_.Desktop();
  }
  return dc;
}

bool PaintManager::ReleaseDC(HDC dc) {
  // Only contexts entered here are deleted; a second release of the same one finds no entry and
  // returns false.
  if (contexts_.erase(dc.Value()) == 0) {
    return false;
  }
  DeleteDC(dc);
  return true;
}

void PaintManager::PaintFrame(HWND handle) {
  Window* window = tree_.Find(handle);
  if (window == nullptr || !tree_.IsShown(*window) || !HasFrame(*window)) {
    return;
  }
  Region frame(tree_.ScreenRect(*window));
  frame.Subtract(tree_.ScreenClient(*window));
  // The frame leaves the update region before the message is sent, so anything the window
  // invalidates in its handler stays due.
  window->SubtractUpdate(frame);
  WindowReference(*window).Send(WM_NCPAINT, 1, 0);
}

void PaintManager::Present() {
  // The damage is taken even without a display, so it does not pile up.
  std::vector<RECT> damage = TakeScreenDamage();
  if (display_ == nullptr || damage.empty()) {
    return;
  }
  Surface& screen = Screen();
  ScreenPixels pixels{screen.Pixels(), screen.Width(), screen.Height(), screen.Stride()};
  display_->Present(pixels, damage);
}

}  // namespace desk16
