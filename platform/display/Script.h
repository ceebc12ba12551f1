// A parsed script: the commands of DESIGN's script language, each with the line it came from.
#pragma once

#include <cstdint>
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

struct MouseCommand {
  MouseGesture gesture = MouseGesture::Move;
  POINT point;
  MouseButton button = MouseButton::Left;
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
                                  DumpCommand, EchoCommand>;

struct ScriptCommand {
  int line = 0;
  ScriptAction action;
};

struct Script {
  std::string sourceName;  // the file as the user named it, for messages
  std::vector<ScriptCommand> commands;
};

}  // namespace desk16
