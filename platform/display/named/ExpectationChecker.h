// Checks what an expect command states against the screen: a window, control or list row is
// shown (and grayed, enabled, checked or unchecked where said), a menu item is there with the
// states said, or the focus is on a named control. A condition that does not hold throws a
// TargetError saying what is there instead.
#pragma once

#include "platform/display/named/NamedTarget.h"
#include "platform/display/named/WindowCatalog.h"

namespace desk16 {

class ExpectationChecker {
 public:
  explicit ExpectationChecker(const WindowCatalog& catalog) : catalog_(catalog) {}

  void Check(const Expectation& expectation) const;

 private:
  void CheckWindow(const Expectation& expectation) const;
  void CheckMenuItem(const Expectation& expectation) const;
  void CheckFocus(const Expectation& expectation) const;

  const WindowCatalog& catalog_;
};

}  // namespace desk16
