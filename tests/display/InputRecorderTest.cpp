/*
 * Drives an InputRecorder with simulated input and compares the script it writes to a temporary
 * file. The fixture's helpers turn a key tap or a click into the single calls a window would make,
 * at a time taken from now_. The recorder passes input on to a RecordingSink, so a test can check
 * both the script and what was passed on.
 */
#include "platform/display/record/InputRecorder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScriptFakes.h"

namespace desk16 {
namespace {

// A recorder on a file of its own, with a clock the test sets and a namer that names the
// point (10, 20) "OK".
class InputRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the pattern must be a string that can be
    // changed.
    std::string pattern = std::filesystem::temp_directory_path() / "desk16-record-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    recorder_ = std::make_unique<InputRecorder>(
        (directory_ / "run.script").string(), 640, 480, [this] { return now_; },
        [](POINT point) {
          return point.x == 10 && point.y == 20 ? std::optional<std::string>("click OK")
                                                : std::nullopt;
        });
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // The lines recorded after the first, which says what screen the run had.
  std::string Recorded() const {
    // The recorder is still alive when this reads, so its lines must reach the file without
    // waiting for its destructor.
    std::ifstream file(directory_ / "run.script", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(file), {});
    return text.substr(text.find('\n') + 1);
  }

  void Key(const char* name, KeyAction action, std::string text = {}) {
    // The name must be one KeyTable knows, as the pointer is used at once.
    const KeyInfo* key = KeyTable::FindByName(name);
    KeyEvent event;
    event.virtualKey = key->virtualKey;
    event.scanCode = key->scanCode;
    event.action = action;
    event.text = std::move(text);
    recorder_->Around(sink_).KeyChanged(event);
  }
  void Tap(const char* name, std::string text = {}) {
    Key(name, KeyAction::Press, std::move(text));
    Key(name, KeyAction::Release);
  }
  void Click(POINT point, uint32_t at, MouseButton button = MouseButton::Left) {
    // The clock is set before the first call, so move, press and release all happen at the same
    // moment.
    now_ = at;
    recorder_->Around(sink_).MouseMoved(point);
    recorder_->MouseButtonChanged(button, KeyAction::Press, point);
    recorder_->MouseButtonChanged(button, KeyAction::Release, point);
  }

  std::filesystem::path directory_;
  uint32_t now_ = 0;
  testing::RecordingSink sink_;
  // Declared last and so destroyed first: its clock reads now_ through this.
  std::unique_ptr<InputRecorder> recorder_;
};

TEST_F(InputRecorderTest, KeysBecomeChordsAndCharactersOneTypeLine) {
  Key("alt", KeyAction::Press);
  Tap("f", "f");
  Key("alt", KeyAction::Release);
  Tap("o", "o");
  Key("shift", KeyAction::Press);
  Tap("a", "A");
  Key("shift", KeyAction::Release);
  recorder_->Around(sink_).CharactersTyped("\xc3\xa9");
  Tap("space", " ");
  Tap("enter");
  Key("ctrl", KeyAction::Press);
  Tap("c", "\x03");
  Key("ctrl", KeyAction::Release);
  Tap("alt");
  EXPECT_EQ(Recorded(), "key alt+f\ntype oA\xc3\xa9 \nkey enter\nkey ctrl+c\nkey alt\n");
  // Eight taps of two events each make 16, or 14 without the space; each modifier held adds two
  // more, and the typed character one.
  EXPECT_EQ(sink_.log.size(), 21u) << "every input reaches the window system";
}

// The first two clicks are 300 ms and one pixel apart, so they fold into one dblclick that keeps
// the first one's name and point. The third comes 3700 ms later and the fourth, though only 100 ms
// after it, is far away, so both stay single.
TEST_F(InputRecorderTest, ClicksAreNamedWhereTheyCanBeAndASecondOneInTimeMakesADoubleClick) {
  Click({10, 20}, 1000);
  Click({11, 21}, 1300);  // within the double-click time and distance
  Click({10, 20}, 5000);
  Click({300, 200}, 5100);
  Click({300, 200}, 9000, MouseButton::Right);
  EXPECT_EQ(Recorded(),
            "dblclick OK # at 10 20\nclick OK # at 10 20\nclick 300 200\nclick 300 200 right\n");
}

// The move to (11, 21) is too small to begin a drag and leaves no line; the repeated (50, 60) is
// written once.
TEST_F(InputRecorderTest, ADragIsAPressItsMovesAndARelease) {
  recorder_->Around(sink_).MouseButtonChanged(MouseButton::Left, KeyAction::Press, {10, 20});
  recorder_->MouseMoved({11, 21});  // still a click's wobble
  recorder_->MouseMoved({50, 60});
  recorder_->MouseMoved({50, 60});
  recorder_->MouseMoved({70, 80});
  recorder_->MouseButtonChanged(MouseButton::Left, KeyAction::Release, {70, 80});
  EXPECT_EQ(Recorded(), "press 10 20\nmove 50 60\nmove 70 80\nrelease 70 80\n");
}

// Only the last place before the key counts, so (40, 74) is dropped. No move comes before "a", as
// the click left the pointer there, nor before "b", as it has not moved since.
TEST_F(InputRecorderTest, APointerMovedBeforeAKeyIsMovedThereFirst) {
  Click({300, 200}, 1000);
  Tap("a", "a");
  recorder_->Around(sink_).MouseMoved({40, 74});  // over a drop-down's item, say
  recorder_->MouseMoved({41, 75});
  Tap("enter");
  Tap("b", "b");
  EXPECT_EQ(Recorded(), "click 300 200\ntype a\nmove 41 75\nkey enter\ntype b\n");
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsRefusedAtOnce) {
  std::string missing = (directory_ / "no such directory" / "run.script").string();
  EXPECT_THROW(
      InputRecorder(
          missing, 640, 480, [] { return 0u; }, [](POINT) { return std::optional<std::string>(); }),
      std::runtime_error);
}

}  // namespace
}  // namespace desk16
