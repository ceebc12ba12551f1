// A parsed script: the commands of DESIGN's script language, each with the line it came from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/api/types.h"
#include "platform/display/KeyTable.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

// Keys joined by '+': they go down left to right and come up in reverse order.
using KeyChord = std::vector<const KeyInfo*>;

struct KeyCommand {
  std::vector<KeyChord> chords;
};

struct TypeCommand {
  std::string text;
};

enum class MouseGesture { Click, DoubleClick, Press, Release, Move };

// One thing on the screen named as the user sees it: by its text (mnemonic marks left out), or
// a dialog control by its id.
struct ShownName {
  std::string text;
  std::optional<UINT> id;
};

// A window or control by name; with a container, the one inside that window, or the row of
// that list (a list is named by the label in front of it).
struct TargetName {
  ShownName item;
  std::optional<ShownName> container;
};

// With a target the point is found when the command runs, where a user would click it.
struct MouseCommand {
  MouseGesture gesture = MouseGesture::Move;
  POINT point;
  MouseButton button = MouseButton::Left;
  std::optional<TargetName> target;
};

// A menu item by its path of labels from the menu bar: the title, then the items below it.
struct ChooseCommand {
  std::vector<std::string> path;
};

enum class ExpectedState { Grayed, Enabled, Checked, Unchecked };
enum class ExpectSubject { Window, MenuItem, Focus };

// A condition the tester states: a window or control is shown, a menu item is there, or the
// focus is on a control; each with the states listed.
struct ExpectCommand {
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

using ScriptAction = std::variant<KeyCommand, TypeCommand, MouseCommand, WaitCommand, ShotCommand,
                                  DumpCommand, EchoCommand, ChooseCommand, ExpectCommand>;

struct ScriptCommand {
  int line = 0;
  ScriptAction action;
};

struct Script {
  std::string sourceName;  // the file as the user named it, for messages
  std::vector<ScriptCommand> commands;
};

}  // namespace desk16
