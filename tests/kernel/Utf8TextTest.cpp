#include "platform/kernel/Utf8Text.h"

#include <gtest/gtest.h>

namespace desk16 {
namespace {

struct CutCase {
  const char* text;
  size_t limit;
  size_t expected;
};

class Utf8Cuts : public testing::TestWithParam<CutCase> {};

TEST_P(Utf8Cuts, EndAtTheLastWholeCharacterThatFits) {
  const CutCase& example = GetParam();
  EXPECT_EQ(Utf8Text::CutLength(example.text, example.limit), example.expected)
      << "limit " << example.limit << " of " << testing::PrintToString(example.text);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Cuts,
    testing::Values(CutCase{"abc", 5, 3}, CutCase{"abc", 2, 2}, CutCase{"abc", 0, 0},
                    CutCase{"a\xC3\xA9", 2, 1},             // two bytes
                    CutCase{"\xE2\x82\xAC!", 1, 0},         // three bytes, cut after the first
                    CutCase{"\xE2\x82\xAC!", 2, 0},         // ... or the second
                    CutCase{"\xE2\x82\xAC!", 3, 3},         // whole
                    CutCase{"\xF0\x9F\x98\x80", 3, 0},      // four bytes
                    CutCase{"\xF0\x9F\x98\x80x", 4, 4},     //
                    CutCase{"\xC0\xAF\xAF", 1, 1},          // overlong: bytes, not a character
                    CutCase{"\xED\xA0\x80", 2, 2},          // a surrogate is not a character
                    CutCase{"\xF4\x90\x80\x80", 2, 2},      // past U+10FFFF
                    CutCase{"\xA9\xA9\xA9\xA9\xA9", 3, 3},  // stray continuation bytes
                    CutCase{"\xE2\x82x", 1, 1}));           // a sequence broken in the text

}  // namespace
}  // namespace desk16
