// A parsed script: the commands of DESIGN's script language, each with the line it came from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/api/types.h"
#include "platform/display/KeyTable.h"
#include "platform/display/named/NamedTarget.h"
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

// expect: the condition a tester states.
using ExpectCommand = Expectation;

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
