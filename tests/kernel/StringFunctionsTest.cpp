#include <gtest/gtest.h>

#include <string>

#include "platform/api/kernel.h"

namespace {

struct CopyCase {
  const char* source;
  INT maxLength;
  const char* expected;  // null: nothing written
};

// The buffer is one byte larger than maxLength and starts filled with '#', so a write past the
// length given, or a missing terminator, shows.
TEST(StringFunctions, LstrcpynCutsOnACharacterBoundaryAndNeverPastItsLength) {
  const CopyCase cases[] = {
      {"note.txt", 20, "note.txt"},
      {"note.txt", 5, "note"},
      {"note.txt", 1, ""},
      {"note.txt", 0, nullptr},
      {"note.txt", -3, nullptr},
      {"caf\xC3\xA9", 5, "caf"},  // the two-byte character does not fit whole
      {"caf\xC3\xA9", 6, "caf\xC3\xA9"},
      {nullptr, 4, ""},
  };
  for (const CopyCase& copy : cases) {
    SCOPED_TRACE(std::string(copy.source != nullptr ? copy.source : "(null)") + " into " +
                 std::to_string(copy.maxLength));
    char buffer[24];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(lstrcpyn(buffer, copy.source, copy.maxLength), buffer);
    if (copy.expected == nullptr) {
      EXPECT_EQ(buffer[0], '#');
      continue;
    }
    EXPECT_STREQ(buffer, copy.expected);
    EXPECT_EQ(buffer[std::max<INT>(copy.maxLength, 0)], '#');
  }
}

}  // namespace
