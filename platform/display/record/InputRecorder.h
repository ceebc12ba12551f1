// --record: writes the input of a run in a real window as a script while it passes on to the
// window system. Keys become chords (key alt+f), typed characters a type line, a click a click
// at its point in screen pixels, or the named form where it lands on a button, a list row or a
// menu item (the point kept as a comment), a second click in the double-click time a dblclick,
// a drag a press, its moves and a release, and the pointer moved before a key a move. Played
// back headless, the recording makes the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/KeyTable.h"
#include "platform/display/record/RecordFile.h"
#include "platform/user/windows/InputSink.h"

namespace desk16 {

class InputRecorder : public InputSink {
 public:
  using Clock = std::function<uint32_t()>;
  // The named line for a left click at a point (NamedClick::LineAt), or nothing.
  using Namer = std::function<std::optional<std::string>(POINT)>;

  // Throws std::runtime_error when the file cannot be written.
  InputRecorder(const std::string& file, int screenWidth, int screenHeight, Clock clock,
                Namer namer);

  // Records the input given to it and passes it on to sink.
  InputSink& Around(InputSink& sink) {
    sink_ = &sink;
    return *this;
  }

  void MouseMoved(POINT screen) override;
  void MouseButtonChanged(MouseButton button, KeyAction action, POINT screen) override;
  void KeyChanged(const KeyEvent& key) override;
  void CharactersTyped(const std::string& utf8) override;
  void EndSession(SessionEndKind kind) override;
  void HostWindowClosed() override;

 private:
  // A button held down: where, and what a click there would be written as.
  struct Press {
    MouseButton button = MouseButton::Left;
    POINT point;
    uint32_t time = 0;
    std::string clickLine;  // comment included
    bool dragged = false;
  };
  struct Click {
    MouseButton button = MouseButton::Left;
    POINT point;
    uint32_t time = 0;  // of its press
    std::string line;
  };

  void Append(const std::string& line);
  // The pointer's place matters to a key (the menus follow the pointer): a move to it first,
  // when it has moved since the last line that put it somewhere.
  void CatchUpPointer();
  void Type(const std::string& text);
  void Pressed(MouseButton button, POINT point);
  void Released(MouseButton button, POINT point);
  void KeyPressed(const KeyEvent& key);
  void KeyReleased(const KeyEvent& key);
  std::string ClickLine(MouseButton button, POINT point) const;

  RecordFile file_;
  Clock clock_;
  Namer namer_;
  InputSink* sink_ = nullptr;
  std::string typed_;                       // the type line written last, while typing goes on
  std::vector<const KeyInfo*> modifiers_;   // held, in the order they went down
  const KeyInfo* aloneModifier_ = nullptr;  // down with nothing pressed since
  std::optional<Press> press_;
  std::optional<POINT> pointer_;          // where the pointer is
  std::optional<POINT> recordedPointer_;  // where the lines so far leave it
  std::optional<Click> lastClick_;        // the entry written last, when it is a click
};

}  // namespace desk16
