/*
 * Works out where keyboard input moves the focus in a dialog, from the live window tree and the
 * controls' style bits, keeping no state between calls. Tab, group and mnemonic searches start
 * from the list that Controls builds, find the current control's index in it and pass that to
 * Walk, which differs only in the test it applies. A mnemonic search has a second stage: TargetOf
 * turns the control whose text holds the letter into the one to act on.
 */
#include "platform/user/controls/DialogNavigator.h"

#include <algorithm>
#include <cctype>

#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

DWORD StyleOf(HWND control) {
  return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

// Answers controls.size() when control is absent, so callers compare with the size before using
// the index.
size_t IndexOf(const std::vector<HWND>& controls, HWND control) {
  auto found = std::find(controls.begin(), controls.end(), control);
  return static_cast<size_t>(found - controls.begin());
}

// Steps round controls from start (excluded) and answers the first that accepts; wraps once.
template <typename Accept>
HWND Walk(const std::vector<HWND>& controls, size_t start, Direction direction, Accept accept) {
  size_t count = controls.size();
  // The last step comes back to start itself, so a lone match is found again. With 4 controls and
  // start 1, backward visits 0, 3, 2, 1. An empty list never enters the loop, so there is no
  // division by zero.
  for (size_t step = 1; step <= count; ++step) {
    size_t index = direction == Direction::Forward ? (start + step) % count
                                                   : (start + count - step % count) % count;
    if (accept(controls[index])) {
      return controls[index];
    }
  }
  return HWND();
}

// True for a control that answers WM_GETDLGCODE with DLGC_STATIC; TargetOf treats such a control
// as a label.
bool AcceptsText(HWND control) {
  UINT code = static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0));
  return (code & DLGC_STATIC) != 0;
}

}  // namespace

std::vector<HWND> DialogNavigator::Controls(HWND dialog) {
  Window* found = WindowSystem::Current().tree->Find(dialog);
  if (found == nullptr) {
    return {};
  }
  // Children are kept front to back and each new one goes in front.
  return std::vector<HWND>(found->Children().rbegin(), found->Children().rend());
}

// The control's own style counts, so a dialog not yet shown knows its order already.
bool DialogNavigator::CanTakeFocus(HWND control) {
  DWORD style = StyleOf(control);
  return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

HWND DialogNavigator::NextTabStop(HWND dialog, HWND control, Direction direction) {
  std::vector<HWND> controls = Controls(dialog);
  if (controls.empty()) {
    return HWND();
  }
  size_t start = IndexOf(controls, control);
  if (start == controls.size()) {
    // From nowhere the walk starts at the first control (the last, backward).
    start = direction == Direction::Forward ? controls.size() - 1 : 0;
  }
  return Walk(controls, start, direction,
              [](HWND each) { return (StyleOf(each) & WS_TABSTOP) != 0 && CanTakeFocus(each); });
}

std::vector<HWND> DialogNavigator::GroupOf(HWND dialog, HWND control) {
  std::vector<HWND> controls = Controls(dialog);
  size_t at = IndexOf(controls, control);
  if (at == controls.size()) {
    return {};
  }
  // With WS_GROUP on controls 0 and 3 of 5, control 1 gives 0 to 2 and control 3 gives 3 to 4.
  // Without a WS_GROUP control before it, the group reaches back to the first control.
  size_t first = at;
  while (first > 0 && (StyleOf(controls[first]) & WS_GROUP) == 0) {
    --first;
  }
  size_t last = at + 1;
  while (last < controls.size() && (StyleOf(controls[last]) & WS_GROUP) == 0) {
    ++last;
  }
  return std::vector<HWND>(controls.begin() + static_cast<std::ptrdiff_t>(first),
                           controls.begin() + static_cast<std::ptrdiff_t>(last));
}

HWND DialogNavigator::NextInGroup(HWND dialog, HWND control, Direction direction) {
  std::vector<HWND> group = GroupOf(dialog, control);
  if (group.empty()) {
    return HWND();
  }
  HWND next = Walk(group, IndexOf(group, control), direction, CanTakeFocus);
  // When nothing in the group can take the focus the answer is control itself, so null means
  // control is not in the dialog.
  return next ? next : control;
}

char DialogNavigator::MnemonicOf(const char* text) {
  for (const char* at = text; at != nullptr && *at != '\0'; ++at) {
    if (*at != '&') {
      continue;
    }
    // A doubled '&' stands for a literal one, so both are skipped: "A && &B" gives 'b'. A lone '&'
    // at the end gives '\0', the same as no mnemonic.
    if (at[1] == '&') {
      ++at;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(at[1])));
  }
  return '\0';
}

// A disabled control still counts as holding the letter; TargetOf then answers a null control for
// it.
bool DialogNavigator::HasMnemonic(HWND control, char letter) {
  if ((StyleOf(control) & WS_VISIBLE) == 0) {
    return false;
  }
  char className[16] = {};
  GetClassName(control, className, sizeof className);
  // SS_NOPREFIX makes a static show '&' as plain text, so it marks no mnemonic there.
  if (std::string_view(className) == "STATIC" && (StyleOf(control) & SS_NOPREFIX) != 0) {
    return false;
  }
  char text[256] = {};
  GetWindowText(control, text, sizeof text);
  char mnemonic = MnemonicOf(text);
  return mnemonic != '\0' && mnemonic == std::tolower(static_cast<unsigned char>(letter));
}

MnemonicTarget DialogNavigator::TargetOf(const std::vector<HWND>& controls, size_t index) {
  HWND control = controls[index];
  if (!AcceptsText(control)) {
    return MnemonicTarget{IsWindowEnabled(control) ? control : HWND(), MnemonicOwner::Control};
  }
  // A label leads to the control that follows it, the way a user reads the dialog.
  for (size_t next = index + 1; next < controls.size(); ++next) {
    if (!AcceptsText(controls[next]) && CanTakeFocus(controls[next])) {
      return MnemonicTarget{controls[next], MnemonicOwner::Label};
    }
  }
  return MnemonicTarget{};
}

MnemonicTarget DialogNavigator::FindMnemonic(HWND dialog, HWND from, char letter) {
  std::vector<HWND> controls = Controls(dialog);
  if (controls.empty() || letter == '\0') {
    return MnemonicTarget{};
  }
  size_t start = IndexOf(controls, from);
  if (start == controls.size()) {
    start = controls.size() - 1;
  }
  // Starting after from means that, of two controls sharing a letter, the other one is tried
  // first.
  HWND owner = Walk(controls, start, Direction::Forward,
                    [letter](HWND each) { return HasMnemonic(each, letter); });
  if (!owner) {
    return MnemonicTarget{};
  }
  return TargetOf(controls, IndexOf(controls, owner));
}

}  // namespace desk16
