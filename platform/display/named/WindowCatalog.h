// Every window as a script sees it at one moment, read through the window functions: what each
// is called on the screen, where it is, whether it is shown and enabled, and which part of it
// no other window covers. Named commands and the recorder find their targets here.
#pragma once

#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/gdi/Region.h"

namespace desk16 {

struct CatalogWindow {
  HWND handle;
  int parent = -1;            // index in the catalog; -1 for a top-level window
  std::vector<int> children;  // front to back
  std::string className;
  std::string name;  // the text as shown; empty for an edit's or a list's content
  DWORD style = 0;
  UINT id = 0;           // of a child window
  RECT rect;             // on the screen
  RECT client;           // on the screen
  bool shown = false;    // it and every window around it visible
  bool enabled = false;  // it and every window around it enabled
};

class WindowCatalog {
 public:
  static WindowCatalog Take();

  const std::vector<CatalogWindow>& Windows() const { return windows_; }
  const CatalogWindow& At(int index) const { return windows_[static_cast<size_t>(index)]; }
  int IndexOf(HWND window) const;  // -1 when it is not there
  bool IsInside(int index, int container) const;

  // The control a label names, the way a user reads a dialog: an edit or a list that follows it
  // straight away; the window itself when it is no such label.
  int Named(int index) const;
  // The name of the label that names index, empty when none does.
  std::string LabelOf(int index) const;
  // The part of area (on the screen) that shows of window index: inside the screen and the
  // client areas around it, under no window in front of it nor any child of its own.
  Region Uncovered(int index, const RECT& area) const;
  // The shown window in front of index that covers the most of area, -1 when none does.
  int Covering(int index, const RECT& area) const;

  // E.g. button "OK" in "Open", for messages.
  std::string Describe(int index) const;
  std::string Kind(int index) const;
  // The shown windows with a name, as Describe gives them, at most `most` of them.
  std::string ShownNames(size_t most) const;

 private:
  void Add(HWND window, int parent);
  // The shown windows that lie in front of index: its own children, its siblings in front of
  // it, and so on up to the top-level windows in front of its own.
  std::vector<int> InFront(int index) const;
  static std::vector<HWND> ChildrenOf(HWND parent);

  std::vector<CatalogWindow> windows_;
  std::vector<int> topLevel_;  // front to back
};

}  // namespace desk16
