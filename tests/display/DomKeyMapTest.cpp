/*
 * Feeds browser key reports to DomKeyMap::Translate and checks the KeyEvents that come back. One
 * test runs a table of presses and compares virtual key, scan code, extended flag and text; the
 * other covers a release and the codes that give no event. The rows share no state, so their order
 * does not matter.
 */
#include "platform/display/dom/DomKeyMap.h"

#include <gtest/gtest.h>

#include "platform/api/keys.h"

namespace desk16 {
namespace {

// The first three fields go into Translate, the rest are what must come out. The code names the
// place of the key, the key what the layout makes of it.
struct Case {
  const char* code;
  const char* key;
  ModifierState modifiers;
  UINT virtualKey;
  BYTE scanCode;
  bool extended;
  std::string text;
};

const ModifierState kNone, kShift{true, false, false}, kControl{false, true, false},
    kAlt{false, false, true};

// What a browser reports for each key, as the platform's key and the character it types.
TEST(DomKeyMapTest, BrowserKeysBecomeThePlatformsKeysAndCharacters) {
  // Control turns a letter into its control character: 'A' is 0x41, and 0x41 & 0x1F is 0x01. The
  // two Enter keys share virtual key and scan code, so only the extended flag tells them apart.
  const Case cases[] = {
      {"KeyA", "a", kNone, 'A', 0x1E, false, "a"},
      {"KeyA", "A", kShift, 'A', 0x1E, false, "A"},
      {"KeyA", "a", kControl, 'A', 0x1E, false, "\x01"},
      {"KeyF", "f", kAlt, 'F', 0x21, false, "f"},
      // A French layout: the key in the Q place types a; the virtual key follows the layout.
      {"KeyQ", "a", kNone, 'A', 0x10, false, "a"},
      {"Digit1", "!", kShift, '1', 0x02, false, "!"},
      {"F10", "F10", kNone, VK_F10, 0x44, false, ""},
      {"Tab", "Tab", kNone, VK_TAB, 0x0F, false, "\t"},
      {"Enter", "Enter", kNone, VK_RETURN, 0x1C, false, "\r"},
      {"Escape", "Escape", kNone, VK_ESCAPE, 0x01, false, "\x1b"},
      {"Backspace", "Backspace", kNone, VK_BACK, 0x0E, false, "\b"},
      {"Space", " ", kAlt, VK_SPACE, 0x39, false, " "},
      {"ArrowDown", "ArrowDown", kNone, VK_DOWN, 0x50, true, ""},
      {"AltLeft", "Alt", kAlt, VK_MENU, 0x38, false, ""},
      {"AltRight", "AltGraph", kNone, VK_MENU, 0x38, true, ""},
      {"NumpadEnter", "Enter", kNone, VK_RETURN, 0x1C, true, "\r"},
      // The keypad with Num Lock on types digits, with it off moves.
      {"Numpad7", "7", kNone, VK_NUMPAD7, 0x47, false, "7"},
      {"Numpad7", "Home", kNone, VK_HOME, 0x47, false, ""},
      {"Quote", "\xC3\xA9", kNone, VK_OEM_7, 0x28, false, "\xC3\xA9"},
  };
  for (const Case& test : cases) {
    std::optional<KeyEvent> event =
        DomKeyMap::Translate(DomKey{test.code, test.key, KeyAction::Press, false, test.modifiers});
    // Stops the test here, as the lines below read through the optional.
    ASSERT_TRUE(event.has_value()) << test.code;
    EXPECT_EQ(event->virtualKey, test.virtualKey) << test.code << " " << test.key;
    EXPECT_EQ(event->scanCode, test.scanCode) << test.code;
    EXPECT_EQ(event->extended, test.extended) << test.code;
    EXPECT_EQ(event->text, test.text) << test.code << " " << test.key;
  }
}

TEST(DomKeyMapTest, ReleasesTypeNothingAndForeignKeysAreLeftToTheBrowser) {
  std::optional<KeyEvent> release =
      DomKeyMap::Translate(DomKey{"KeyA", "a", KeyAction::Release, false, kNone});
  ASSERT_TRUE(release.has_value());
  EXPECT_EQ(release->action, KeyAction::Release);
  EXPECT_EQ(release->text, "");
  // "Key" and "F" are bare prefixes, "KeyAB" has a letter too many and "Fn" no number, so matching
  // the start of a code is not enough.
  for (const char* code : {"MetaLeft", "AudioVolumeUp", "Key", "KeyAB", "F", "Fn", ""}) {
    EXPECT_FALSE(DomKeyMap::Translate(DomKey{code, "x", KeyAction::Press, false, kNone})) << code;
  }
}

}  // namespace
}  // namespace desk16
