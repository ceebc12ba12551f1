// What RFL Test swallows of the keys after its note closed: the keys of the closing chord, until
// every key is up, and nothing after.
#include "app/ChordSwallow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/api/keys.h"
#include "platform/api/messages.h"
#include "platform/user/windows/WindowSystem.h"
#include "tests/user/UserTestSupport.h"

namespace desk16 {
namespace {

struct KeyStep {
  UINT virtualKey;
  KeyAction action;
  bool repeat = false;
};

struct Case {
  const char* name;
  // The note closes at the first press; what follows is asked of the swallow.
  std::vector<KeyStep> steps;
  // The key whose press is checked last, and whether it is swallowed.
  UINT last;
  bool swallowed;
};

void PrintTo(const Case& tested, std::ostream* out) {
  *out << tested.name;
}

class ChordSwallowTest : public WindowTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Each key is handled before the next changes, as a display delivers them.
  void Deliver(const KeyStep& step) {
    WindowSystem::Current().input.KeyChanged(
        KeyEvent{step.virtualKey, 0, false, step.action, step.repeat, ""});
    Pump();
  }

  ChordSwallow swallow;
  bool noteClosed = false;
  std::vector<bool> answers;
};

// The releases are not asked: they may go to another window, as when the mouse opened a dialog
// while a key of the chord was still held.
TEST_P(ChordSwallowTest, SwallowsTheClosingChordOnly) {
  HWND window = MakeTopLevel();
  SetFocus(window);
  auto press = [this](HWND, WPARAM key, LPARAM flags) -> LRESULT {
    if (!noteClosed) {
      noteClosed = true;
      swallow.NoteClosed();
    } else {
      answers.push_back(swallow.Swallows(WM_KEYDOWN, key, flags));
    }
    return 0;
  };
  log.OnMessage(WM_KEYDOWN, press);
  log.OnMessage(WM_SYSKEYDOWN, press);
  for (const KeyStep& step : GetParam().steps) {
    Deliver(step);
  }
  Deliver({GetParam().last, KeyAction::Press});
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back(), GetParam().swallowed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChordSwallowTest,
    ::testing::Values(Case{"AKeyOfTheChordStillHeld",
                           {{VK_SHIFT, KeyAction::Press}, {VK_MENU, KeyAction::Press}},
                           'F',
                           true},
                      Case{
                          "TheClosingKeyRepeating", {{VK_SHIFT, KeyAction::Press}}, VK_SHIFT, true},
                      Case{"AFreshPressOnceAllKeysAreUpElsewhere",
                           {{VK_SHIFT, KeyAction::Press}, {VK_SHIFT, KeyAction::Release}},
                           'F',
                           false},
                      Case{"AFreshPressAfterTheWholeChordWentUp",
                           {{VK_SHIFT, KeyAction::Press},
                            {VK_MENU, KeyAction::Press},
                            {VK_MENU, KeyAction::Release},
                            {VK_SHIFT, KeyAction::Release}},
                           'F',
                           false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desk16
