// What a script names on the screen, as the user sees it, and the conditions it may expect of
// what it names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/types.h"

namespace desk16 {

// One thing on the screen named as the user sees it: by its text (mnemonic marks left out), or
// a dialog control by its id.
struct ShownName {
  std::string text;
  std::optional<UINT> id;
};

// A window or control by name; with a container, the one inside that window, or the row of
// that list (a list is named by the label in front of it).
// Or a menu item by its path of labels: the title on the bar, then the items of the drop-downs
// open below it.
struct TargetName {
  ShownName item;
  std::optional<ShownName> container = {};
  std::vector<std::string> menuPath = {};
};

enum class ExpectedState { Grayed, Enabled, Checked, Unchecked };
enum class ExpectSubject { Window, MenuItem, Focus };

// A condition the tester states: a window or control is shown, a menu item is there, or the
// focus is on a control; each with the states listed.
struct Expectation {
  ExpectSubject subject = ExpectSubject::Window;
  TargetName target;              // Window, Focus
  std::vector<std::string> path;  // MenuItem
  std::vector<ExpectedState> states;
};

struct WaitCommand {
  uint32_t milliseconds = 0;
};

struct ShotCommand {
  std::string file;
};

enum class DumpSubject { Menu, Windows };

struct DumpCommand {
  DumpSubject subject = DumpSubject::Windows;
};

struct EchoCommand {
  std::string text;
};

}  // namespace desk16
