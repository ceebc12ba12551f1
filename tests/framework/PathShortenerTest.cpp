#include <gtest/gtest.h>

#include <string>

#include "platform/framework/PathShortener.h"

namespace desk16 {
namespace {

// Every byte one unit wide, so a width is a length.
int ByteCount(std::string_view text) {
  return static_cast<int>(text.size());
}

TEST(PathShortener, KeepsTheLastPartsThatFitBehindAGap) {
  struct Case {
    const char* path;
    int width;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/user/work", 15, "/home/user/work"},
      {"/", 1, "/"},
      {"/home/user/projects/current", 26, "/.../user/projects/current"},
      {"/home/user/projects/current", 25, "/.../projects/current"},
      {"/home/user/projects/current", 21, "/.../projects/current"},
      {"/home/user/projects/current", 20, "/.../current"},
      {"/home/user/projects/current", 12, "/.../current"},
      // The last part alone is too wide: its end stays, never its start.
      {"/home/user/projects/current", 8, "...rrent"},
      {"/verylongname", 8, "...gname"},
      {"/home/x", 2, "..."},
  };
  PathShortener shortener(ByteCount);
  for (const Case& each : cases) {
    EXPECT_EQ(shortener.Fit(each.path, each.width), each.shown)
        << each.path << " in " << each.width;
  }
}

TEST(PathShortener, CutsALastPartBetweenCharacters) {
  PathShortener shortener(ByteCount);
  // "ü" is two bytes: a width that would split it keeps it whole or leaves it out.
  EXPECT_EQ(shortener.Fit("/abcdefgh/\xC3\xBC"
                          "bc",
                          6),
            "...bc");
  EXPECT_EQ(shortener.Fit("/abcdefgh/\xC3\xBC"
                          "bc",
                          8),
            "...\xC3\xBC"
            "bc");
}

}  // namespace
}  // namespace desk16
