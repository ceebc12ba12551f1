// Showing, hiding, moving, sizing, minimizing and maximizing windows, and the messages and
// repainting that go with each.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/user.h"

namespace desk16 {

class Window;
class WindowReference;

class WindowPositioner {
 public:
  // The last steps of creation: WM_SHOWWINDOW for a window created visible, WM_SIZE, WM_MOVE,
  // then activation of a shown top-level window.
  static void ShowAfterCreation(const WindowReference& window, DWORD requestedStyle);
  static void HideForDestruction(HWND window);
  // A window not yet shown takes rect as its place, its client area and the place it restores
  // to; nothing is repainted, as nothing of it was ever on the screen.
  static void PlaceUnshown(Window& window, RECT rect);
  // Keeps a new overlapped window's size within what WM_GETMINMAXINFO allows.
  static void LimitToMinMax(const WindowReference& window);
  // Gives the window rect and the client area WM_NCCALCSIZE makes of it, repainting nothing:
  // for a window being created, which is not shown yet, and for Place, which repaints around
  // it. False when the send destroyed the window.
  static bool CalculateClient(const WindowReference& window, RECT rect);

  // Answers whether the window was visible before.
  static bool Show(HWND window, INT command);
  static void SetPosition(HWND window, HWND insertAfter, RECT rect, UINT flags);
  // The platform's limits for the window, as WM_GETMINMAXINFO lets an overlapped or pop-up
  // window change them: maximized size and place, smallest and largest tracking size.
  static MINMAXINFO AskMinMax(HWND window);

 private:
  static void MakeVisible(Window& window);
  static void MakeHidden(Window& window);
  static void Hide(const WindowReference& window);
  static void ApplyShowCommand(HWND window, INT command);
  static void ActivateShown(const WindowReference& window, INT command);
  static void Minimize(HWND window);
  static void Maximize(HWND window);
  static void Restore(HWND window);
  static void RestoreIcon(HWND window);
  static void RefocusRestored(HWND window);
  static void Place(HWND window, RECT rect, WPARAM sizeKind);
  static RECT IconSlot(const Window& window);
  static void SendSizeAndMove(HWND window, WPARAM sizeKind, std::optional<RECT> oldClient);
  static void Restack(Window& window, HWND insertAfter);
  static bool ActivatesOnShow(const Window& window, INT command);
};

}  // namespace desk16
