/*
 * Checks the key table from both ends: from a script's key name to its virtual key, scan code and
 * extended flag, and from a character to the key that types it. Lookups by name and by character
 * each lead to a table entry, which is then given to CharacterFor with a modifier state to see
 * what text it yields. The tests share no state and can run in any order.
 */
#include "platform/display/KeyTable.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/api/keys.h"

namespace desk16 {
namespace {

// One expected row; extended tells apart keys that could otherwise share a scan code.
struct NamedKey {
  const char* name;
  UINT virtualKey;
  BYTE scanCode;
  bool extended;
};

TEST(KeyTableTest, EveryScriptKeyNameHasItsVirtualKeyAndScanCode) {
  const NamedKey cases[] = {{"alt", VK_MENU, 0x38, false},
                            {"ctrl", VK_CONTROL, 0x1D, false},
                            {"shift", VK_SHIFT, 0x2A, false},
                            {"a", 'A', 0x1E, false},
                            {"z", 'Z', 0x2C, false},
                            {"0", '0', 0x0B, false},
                            {"9", '9', 0x0A, false},
                            {"f1", VK_F1, 0x3B, false},
                            {"f10", VK_F10, 0x44, false},
                            {"f12", VK_F12, 0x58, false},
                            {"enter", VK_RETURN, 0x1C, false},
                            {"esc", VK_ESCAPE, 0x01, false},
                            {"space", VK_SPACE, 0x39, false},
                            {"tab", VK_TAB, 0x0F, false},
                            {"backspace", VK_BACK, 0x0E, false},
                            {"delete", VK_DELETE, 0x53, true},
                            {"up", VK_UP, 0x48, true},
                            {"down", VK_DOWN, 0x50, true},
                            {"left", VK_LEFT, 0x4B, true},
                            {"right", VK_RIGHT, 0x4D, true},
                            {"home", VK_HOME, 0x47, true},
                            {"end", VK_END, 0x4F, true},
                            {"pageup", VK_PRIOR, 0x49, true},
                            {"pagedown", VK_NEXT, 0x51, true},
                            {"minus", VK_OEM_MINUS, 0x0C, false}};
  for (const NamedKey& expected : cases) {
    const KeyInfo* key = KeyTable::FindByName(expected.name);
    // Stops the test at a missing name, since the checks below read through the pointer.
    ASSERT_NE(key, nullptr) << expected.name;
    EXPECT_EQ(key->virtualKey, expected.virtualKey) << expected.name;
    EXPECT_EQ(key->scanCode, expected.scanCode) << expected.name;
    EXPECT_EQ(key->extended, expected.extended) << expected.name;
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const KeyInfo* key = KeyTable::FindByName(std::string(1, letter));
    ASSERT_NE(key, nullptr) << letter;
    // A letter's virtual key is its capital's character code: 'c' gives 2 + 0x41 = 0x43.
    EXPECT_EQ(key->virtualKey, static_cast<UINT>(letter - 'a' + 'A'));
  }
  // Names match in either case. The pointers are compared, so both must reach the same entry;
  // "ctrl" was found above, so two nulls cannot pass here.
  EXPECT_EQ(KeyTable::FindByName("Ctrl"), KeyTable::FindByName("ctrl"));
  EXPECT_EQ(KeyTable::FindByName("control"), nullptr);
  EXPECT_EQ(KeyTable::FindByName(""), nullptr);
}

TEST(KeyTableTest, EachPhysicalKeyHasItsOwnScanCode) {
  std::set<std::pair<BYTE, bool>> scanCodes;
  for (const KeyInfo& key : KeyTable::Keys()) {
    // The scan code and the extended flag together identify a key, so insert reports false only
    // when both repeat.
    EXPECT_TRUE(scanCodes.insert({key.scanCode, key.extended}).second) << key.name;
  }
  EXPECT_EQ(KeyTable::FindByName("rctrl")->virtualKey, VK_CONTROL);
  EXPECT_TRUE(KeyTable::FindByName("rctrl")->extended);
}

TEST(KeyTableTest, EveryPrintableCharacterHasAKeyThatTypesIt) {
  // Printable ASCII, 0x20 to 0x7E: each character goes to a key and a shift state, and these must
  // give the same character back.
  for (int code = 0x20; code < 0x7F; ++code) {
    char character = static_cast<char>(code);
    auto typed = KeyTable::FindForCharacter(character);
    ASSERT_TRUE(typed.has_value()) << character;
    ModifierState modifiers;
    modifiers.shift = typed->needsShift;
    EXPECT_EQ(KeyTable::CharacterFor(*typed->key, modifiers), std::string(1, character));
  }
  // Control+A yields 0x01, yet the search by character does not offer it; bytes above ASCII find
  // no key either.
  EXPECT_FALSE(KeyTable::FindForCharacter('\x01').has_value());
  EXPECT_FALSE(KeyTable::FindForCharacter('\xc3').has_value());
}

TEST(KeyTableTest, ModifiersDecideTheCharacter) {
  struct Case {
    const char* key;
    ModifierState modifiers;
    std::string expected;
  };
  // The flags stand in the order shift, control, alt.
  const ModifierState none, shift{true, false, false}, control{false, true, false},
      alt{false, false, true}, controlAlt{false, true, true};
  // An empty string means that the key types nothing. Control takes a letter to its capital's code
  // less 0x40, so z gives 0x5A - 0x40 = 0x1A, and the left bracket gives 0x1B, the same as esc.
  // Alt alone leaves the letter as it is, but control and alt together suppress it.
  const Case cases[] = {{"a", none, "a"},
                        {"a", shift, "A"},
                        {"a", control, "\x01"},
                        {"z", control, "\x1a"},
                        {"a", alt, "a"},
                        {"a", controlAlt, ""},
                        {"1", shift, "!"},
                        {"1", control, ""},
                        {"minus", shift, "_"},
                        {"enter", none, "\r"},
                        {"enter", control, "\n"},
                        {"esc", none, "\x1b"},
                        {"backspace", none, "\b"},
                        {"tab", none, "\t"},
                        {"space", shift, " "},
                        {"f10", none, ""},
                        {"delete", none, ""},
                        {"alt", none, ""},
                        {"leftbracket", control, "\x1b"}};
  for (const Case& test : cases) {
    EXPECT_EQ(KeyTable::CharacterFor(*KeyTable::FindByName(test.key), test.modifiers),
              test.expected)
        << test.key;
  }
}

}  // namespace
}  // namespace desk16
