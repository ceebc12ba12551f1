/*
 * Tests one expectation against the screen: a plain return means it holds, and a thrown
 * TargetError says why it does not. Check picks the routine by subject, and each first looks the
 * thing up through a finder. The window and menu checks then fill an ActualStates for Compare to
 * judge, so with no states listed the lookup alone decides; the focus check compares handles and
 * does not read the states.
 */
#include "platform/display/named/ExpectationChecker.h"

#include "platform/api/dialog.h"
#include "platform/display/named/MenuFinder.h"
#include "platform/display/named/TargetFinder.h"

namespace desk16 {
namespace {

const char* StateName(ExpectedState state) {
  switch (state) {
    case ExpectedState::Grayed:
      return "grayed";
    case ExpectedState::Enabled:
      return "enabled";
    case ExpectedState::Checked:
      return "checked";
    case ExpectedState::Unchecked:
      return "unchecked";
  }
  return "";
}

// What a thing is, for each state an expectation may name.
struct ActualStates {
  bool grayed = false;
  bool checked = false;
  // Stays true for menu items, which may carry a check mark; CheckWindow narrows it.
  bool checkable = true;
};

void Compare(const std::string& description, const std::vector<ExpectedState>& states,
             const ActualStates& actual) {
  for (ExpectedState state : states) {
    bool checkState = state == ExpectedState::Checked || state == ExpectedState::Unchecked;
    // Without this test, expecting unchecked of a push button would pass, because its checked is
    // merely false.
    if (checkState && !actual.checkable) {
      throw TargetError(description + " cannot be checked");
    }
    bool holds = state == ExpectedState::Grayed    ? actual.grayed
                 : state == ExpectedState::Enabled ? !actual.grayed
                 : state == ExpectedState::Checked ? actual.checked
                                                   : !actual.checked;
    if (!holds) {
      throw TargetError(description + " is not " + StateName(state));
    }
  }
}

}  // namespace

void ExpectationChecker::Check(const Expectation& expectation) const {
  switch (expectation.subject) {
    case ExpectSubject::Window:
      CheckWindow(expectation);
      return;
    case ExpectSubject::MenuItem:
      CheckMenuItem(expectation);
      return;
    case ExpectSubject::Focus:
      CheckFocus(expectation);
      return;
  }
}

void ExpectationChecker::CheckWindow(const Expectation& expectation) const {
  FoundTarget found = TargetFinder(catalog_).Find(expectation.target);
  const CatalogWindow& window = catalog_.At(found.window);
  ActualStates actual;
  actual.grayed = !window.enabled;
  std::string kind = catalog_.Kind(found.window);
  actual.checkable = !found.isRow && (kind == "check box" || kind == "radio button");
  // The message goes only to the two kinds of button that answer it. An answer other than 0 counts
  // as checked, so 2, the indeterminate state of a three-state box, does too.
  actual.checked = actual.checkable && SendMessage(window.handle, BM_GETCHECK, 0, 0) != 0;
  Compare(found.description, expectation.states, actual);
}

void ExpectationChecker::CheckMenuItem(const Expectation& expectation) const {
  FoundMenuItem item = MenuFinder(catalog_).Find(expectation.path);
  ActualStates actual;
  // Either flag is enough: an item disabled but not grayed still counts as grayed here.
  actual.grayed = (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
  actual.checked = (item.state & MF_CHECKED) != 0;
  Compare(item.description, expectation.states, actual);
}

void ExpectationChecker::CheckFocus(const Expectation& expectation) const {
  FoundTarget found = TargetFinder(catalog_).Find(expectation.target);
  HWND focus = GetFocus();
  // Only window handles are compared, so a list row passes when the focus is on the window found
  // with it.
  if (catalog_.At(found.window).handle == focus) {
    return;
  }
  int focused = catalog_.IndexOf(focus);
  throw TargetError("the focus is not on " + found.description + " but on " +
                    (focused >= 0 ? catalog_.Describe(focused) : std::string("no window")));
}

}  // namespace desk16
