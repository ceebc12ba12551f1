/*
 * Checks wvsprintf, which expands a format from a list of typed arguments into a buffer of known
 * size. A table covers the conversions, flags and faulty argument lists with a buffer large enough
 * for each result, and the separate tests look at cutting, at buffers without room and at the form
 * that takes an array. Throughout, the return value is the number of bytes written before the
 * terminator, not the length the full text would have had.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/api/kernel.h"

namespace {

struct FormatCase {
  const char* format;
  std::vector<PrintArgument> arguments;
  std::string expected;
};

class WvsprintfFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(WvsprintfFormats, ExpandsAsTheWindowSystemDid) {
  const FormatCase& example = GetParam();
  char output[64];
  INT count = wvsprintf(output, sizeof output, example.format, example.arguments);
  EXPECT_EQ(std::string(output), example.expected) << "format " << example.format;
  EXPECT_EQ(count, static_cast<INT>(example.expected.size()));
}

// A plain integer keeps its low 16 bits, so 40000 prints as 40000 - 65536 = -25536 with %d, and
// 0x12345678 as 5678 with %x. The sign counts towards the width and comes before the zeros: -42 in
// %05d is -0042. With '-' the '0' flag has no effect. An unknown %q uses up no argument, so the %d
// after it still gets the 3. Precision counts bytes, but a character is never split.
INSTANTIATE_TEST_SUITE_P(
    Conversions, WvsprintfFormats,
    testing::Values(
        // The forms the recent-files list uses.
        FormatCase{"&%d %s", {int16_t{1}, "c:\\work\\demo.pas"}, "&1 c:\\work\\demo.pas"},
        FormatCase{"File%d", {9}, "File9"},
        // Plain integers are 16 bits; a long argument is cut to its low word.
        FormatCase{"%d", {uint16_t{40000}}, "-25536"}, FormatCase{"%d", {int32_t{40000}}, "-25536"},
        FormatCase{"%i", {int16_t{-7}}, "-7"}, FormatCase{"%u", {int16_t{-1}}, "65535"},
        FormatCase{"%ld", {int32_t{40000}}, "40000"}, FormatCase{"%ld", {int16_t{-5}}, "-5"},
        FormatCase{"%lu", {int32_t{-1}}, "4294967295"},
        FormatCase{"%ld", {int32_t{INT32_MIN}}, "-2147483648"},
        FormatCase{"%d", {int16_t{INT16_MIN}}, "-32768"},
        FormatCase{"%x %X", {uint16_t{0xBEEF}, uint16_t{0xBEEF}}, "beef BEEF"},
        FormatCase{"%x", {uint32_t{0x12345678}}, "5678"},
        FormatCase{"%lx", {uint32_t{0xDEADBEEF}}, "deadbeef"},
        FormatCase{"%c%c", {int16_t{'O'}, int16_t{'K'}}, "OK"},
        // Flags, width and precision.
        FormatCase{"[%5d]", {42}, "[   42]"}, FormatCase{"[%-5d]", {42}, "[42   ]"},
        FormatCase{"[%05d]", {-42}, "[-0042]"}, FormatCase{"[%-05d]", {7}, "[7    ]"},
        FormatCase{"[%08lx]", {uint32_t{0xBEEF}}, "[0000beef]"}, FormatCase{"[%.3d]", {7}, "[007]"},
        FormatCase{"[%.3s]", {"abcdef"}, "[abc]"}, FormatCase{"[%-6.2s]", {"abcdef"}, "[ab    ]"},
        FormatCase{"[%6s]", {"ab"}, "[    ab]"}, FormatCase{"[%3c]", {int16_t{'x'}}, "[  x]"},
        FormatCase{"100%%", {}, "100%"},
        // Missing or mismatched arguments never read outside the list.
        FormatCase{"%d|%s|%c|%lx", {}, "0|||0"}, FormatCase{"%s", {5}, ""},
        FormatCase{"%d", {"text"}, "0"},
        FormatCase{"%s", {static_cast<const char*>(nullptr)}, "(null)"},
        // What the window system does not know is copied as it stands.
        FormatCase{"%q%d", {3}, "%q3"}, FormatCase{"end%", {}, "end%"},
        FormatCase{"%.2s", {"\xC3\xA9\xC3\xA9"}, "\xC3\xA9"}));

TEST(Wvsprintf, CutsToTheBufferOnACharacterBoundaryAndAlwaysTerminates) {
  char output[8];
  // "File12345" has 9 characters; 8 bytes hold 7 of them and the terminator.
  EXPECT_EQ(wvsprintf(output, sizeof output, "File%d", {int16_t{12345}}), 7);
  EXPECT_STREQ(output, "File123");
  // "aé" and the first byte of a second "é" would fit in three bytes; the cut keeps whole
  // characters only.
  EXPECT_EQ(wvsprintf(output, 4, "%s", {"a\xC3\xA9\xC3\xA9"}), 3);
  EXPECT_STREQ(output, "a\xC3\xA9");
  // Two bytes are left for text, and the second could hold just the first half of the character,
  // so only "a" is written.
  EXPECT_EQ(wvsprintf(output, 3, "%s", {"a\xC3\xA9"}), 1);
  EXPECT_STREQ(output, "a");
  // Bytes that are not UTF-8 are cut anywhere.
  EXPECT_EQ(wvsprintf(output, 3, "%s", {"\xA9\xA9\xA9"}), 2);
  // One byte is room for the terminator alone.
  EXPECT_EQ(wvsprintf(output, 1, "%d", {5}), 0);
  EXPECT_STREQ(output, "");
  char wide[16];
  // The padding must stop at the end of the buffer whatever width is asked for; the digit itself
  // would come long after the 15 bytes that fit.
  EXPECT_EQ(wvsprintf(wide, sizeof wide, "%99999d", {1}), 15);
  EXPECT_EQ(std::string(wide), std::string(15, ' '));
}

TEST(Wvsprintf, WritesNothingIntoABufferOfNoSize) {
  char output[4] = "xyz";
  // Size 0 leaves no room for a terminator, so the old contents have to stay.
  EXPECT_EQ(wvsprintf(output, 0, "%d", {5}), 0);
  EXPECT_STREQ(output, "xyz");
  EXPECT_EQ(wvsprintf(nullptr, 10, "%d", {5}), 0);
  // With a null format there is still a buffer to terminate, so it becomes an empty string.
  EXPECT_EQ(wvsprintf(output, sizeof output, nullptr, {}), 0);
  EXPECT_STREQ(output, "");
}

TEST(Wvsprintf, ArrayFormKnowsTheSizeOfItsBuffer) {
  char key[8];
  // This overload takes the size from the array type, so it cannot be used on a plain pointer,
  // whose size has to be passed.
  EXPECT_EQ(wvsprintf(key, "File%d", {int16_t{3}}), 5);
  EXPECT_STREQ(key, "File3");
  char small[5];
  // Five bytes hold four characters and the terminator.
  EXPECT_EQ(wvsprintf(small, "%s", {"abcdefgh"}), 4);
  EXPECT_STREQ(small, "abcd");
}

}  // namespace
