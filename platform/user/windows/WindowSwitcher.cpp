/*
 * Chooses which top-level window to activate from the tree's front-to-back list. The three
 * commands differ in where they start and which way they search, and share CanSwitchTo as their
 * filter.
 */
#include "platform/user/windows/WindowSwitcher.h"

#include <algorithm>
#include <vector>

#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

WindowTree& Tree() {
  return *WindowSystem::Current().tree;
}

}  // namespace

bool WindowSwitcher::CanSwitchTo(HWND candidate, HWND active) {
  Window* window = WindowReference::Find(candidate);
  return candidate != active && window != nullptr && FocusManager::Activatable(*window);
}

// Climbs from window through its owners. If A owns B and B owns C, Owns(A, C) meets B first, then
// A, and answers true.
bool WindowSwitcher::Owns(HWND owner, HWND window) {
  for (Window* current = WindowReference::Find(window); current != nullptr && current->Owner();
       current = WindowReference::Find(current->Owner())) {
    if (current->Owner() == owner) {
      return true;
    }
  }
  return false;
}

void WindowSwitcher::NextWindow(HWND active) {
  std::vector<HWND> order = Tree().TopLevelWindows();
  auto next = std::find_if(order.begin(), order.end(),
                           [&](HWND each) { return CanSwitchTo(each, active); });
  if (next == order.end()) {
    return;
  }
  // Restacking repaints, and a window procedure painting may destroy the chosen window.
  WindowReference chosen(*next);
  // SWP_NOACTIVATE keeps this call from activating the window it sends down.
  SetWindowPos(active, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (chosen.Alive()) {
    SetActiveWindow(chosen.Handle());
  }
}

void WindowSwitcher::PreviousWindow(HWND active) {
  std::vector<HWND> order = Tree().TopLevelWindows();
  auto previous = std::find_if(order.rbegin(), order.rend(),
                               [&](HWND each) { return CanSwitchTo(each, active); });
  if (previous != order.rend()) {
    SetActiveWindow(*previous);
  }
}

void WindowSwitcher::NextProgram(HWND active) {
  std::vector<HWND> order = Tree().TopLevelWindows();
  auto from = std::find(order.begin(), order.end(), active);
  // Starts just below the active window, or at the front when it is not listed. With four windows
  // and the active one at 2, it tries 3, 0, 1, then 2 itself, which CanSwitchTo refuses.
  size_t start = from == order.end() ? 0 : static_cast<size_t>(from - order.begin()) + 1;
  for (size_t step = 0; step < order.size(); ++step) {
    HWND candidate = order[(start + step) % order.size()];
    if (CanSwitchTo(candidate, active) && !Owns(active, candidate)) {
      SetActiveWindow(candidate);
      return;
    }
  }
}

}  // namespace desk16
