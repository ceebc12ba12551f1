#include "platform/display/ScriptInput.h"

#include <gtest/gtest.h>

#include "ScriptFakes.h"

namespace desk16 {
namespace {

std::vector<std::string> Delivered(const std::vector<InputEvent>& events) {
  testing::RecordingSink sink;
  for (const InputEvent& event : events) {
    ScriptInput::Deliver(event, sink);
  }
  return sink.log;
}

TEST(ScriptInputTest, CharactersWithoutAKeyArriveOneSequenceAtATime) {
  // A two-byte, a three-byte and a four-byte character, then a stray continuation byte, a lead
  // byte cut short and a control byte no key types.
  std::vector<std::string> expected = {
      "chars 0xc30xa9",
      "chars 0xe20x820xac",
      "chars 0xf00x9f0x980x80",
      "chars 0x80",
      "chars 0xe2",
      "key down 0x41 scan 0x1e text=a",
      "key up 0x41 scan 0x1e",
      "chars 0x01",
  };
  EXPECT_EQ(Delivered(ScriptInput::ForText("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\x80\xe2"
                                           "a\x01")),
            expected);
}

TEST(ScriptInputTest, ExtendedKeysCarryTheFlag) {
  KeyCommand command{{{KeyTable::FindByName("shift"), KeyTable::FindByName("delete")}}};
  std::vector<std::string> expected = {
      "key down 0x10 scan 0x2a",
      "key down 0x2e scan 0x53 extended",
      "key up 0x2e scan 0x53 extended",
      "key up 0x10 scan 0x2a",
  };
  EXPECT_EQ(Delivered(ScriptInput::ForKeys(command)), expected);
}

}  // namespace
}  // namespace desk16
