// Finds what a named command points at in a catalog of the windows: a window or control by its
// text or id, a control inside a named window, a row of a list named by its label. A target
// that is missing, hidden, ambiguous, covered or (for a gesture that needs it) disabled is
// refused with a message naming what was looked for and what is there.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/display/named/NamedTarget.h"
#include "platform/display/named/WindowCatalog.h"

namespace desk16 {

class TargetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FoundTarget {
  int window = -1;  // the window acted on: the list, for a row
  RECT area;        // on the screen: the window, or the row
  std::string description;
  bool isRow = false;
};

class TargetFinder {
 public:
  explicit TargetFinder(const WindowCatalog& catalog) : catalog_(catalog) {}

  // The shown target; throws TargetError when it is missing, hidden or ambiguous.
  FoundTarget Find(const TargetName& target) const;
  // Where a user's click on it lands: its centre where that shows, else the middle of the
  // largest part that shows. Throws TargetError when it is covered, or disabled and needed
  // enabled.
  POINT PointOn(const FoundTarget& found, bool needsEnabled) const;

  // The text of a list box's row.
  static std::string RowText(HWND list, size_t row);
  // The pixel at the middle of rect.
  static POINT Centre(const RECT& rect);
  // The name as a script writes it, for messages.
  static std::string Written(const ShownName& name);

 private:
  // The window a name stands for, inside container when it is not -1.
  int FindWindow(const ShownName& name, int container) const;
  FoundTarget FindRow(const std::string& text, int list) const;
  bool Matches(int index, const ShownName& name) const;

  const WindowCatalog& catalog_;
};

}  // namespace desk16
