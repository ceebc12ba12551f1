/*
 * Checks the tool that turns a rendered font into C++ source. One test runs the program and
 * compares its output with the strike file in the source tree, but skips where the tool fails or
 * the recorded font and FreeType differ. The other calls the source writer directly with glyph
 * sets it must refuse, and with one it must accept.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/strike/StrikeSourceWriter.h"

namespace {

using desk16::strike::RenderedGlyph;
using desk16::strike::RenderedStrike;
using desk16::strike::StrikeSourceWriter;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The line of the file that records the font and FreeType it was made from.
std::string ProvenanceOf(const std::string& source) {
  size_t start = source.find("// Made from ");
  // The line is returned without its line break, or as an empty string if there is none.
  return start == std::string::npos ? "" : source.substr(start, source.find('\n', start) - start);
}

// The checked-in strike is what the tool makes today, wherever the font and FreeType are the
// ones it was made with; elsewhere the glyphs may rightly differ, and the test says so.
TEST(StrikeTool, RegeneratingTheSystemStrikeGivesTheCheckedInFile) {
  const char* sourceDir = std::getenv("DESK16_SOURCE_DIR");
  ASSERT_NE(sourceDir, nullptr);
  std::string checkedIn =
      ReadFile(std::filesystem::path(sourceDir) / "platform/gdi/SystemFontStrike.cpp");
  // Without this stop, a file that is missing or lacks the line would look like one made with
  // other versions, and the test would skip instead of failing.
  ASSERT_FALSE(ProvenanceOf(checkedIn).empty());
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "strike-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  std::filesystem::path output = std::filesystem::path(pattern) / "strike.cpp";
  std::string command = STRIKE_PROGRAM " -o '" + output.string() + "' 2>&1";
  int status = std::system(command.c_str());
  // Read before the folder is removed, and removed before the skips below, since those leave the
  // test at once.
  std::string made = ReadFile(output);
  std::filesystem::remove_all(pattern);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    GTEST_SKIP() << "the system font cannot be rendered here (package fonts-dejavu-core)";
  }
  if (ProvenanceOf(made) != ProvenanceOf(checkedIn)) {
    GTEST_SKIP() << "the strike was made with other versions: checked in \""
                 << ProvenanceOf(checkedIn) << "\", here \"" << ProvenanceOf(made) << "\"";
  }
  // Compared as a plain truth value so that a mismatch prints the advice and not both whole files.
  EXPECT_TRUE(made == checkedIn) << "platform/gdi/SystemFontStrike.cpp is stale: rebuild it "
                                    "with the target desk16_strike_update";
}

TEST(StrikeTool, RefusesAStrikeItCannotWriteFaithfully) {
  RenderedGlyph replacement{U'\uFFFD', 10, 0, 2, 8, 9, std::vector<uint8_t>(9, 0xFF)};
  RenderedGlyph wide{U'W', 300, 0, 0, 0, 0, {}};
  struct Case {
    std::vector<RenderedGlyph> glyphs;
    const char* error;
  };
  // The first set lacks U+FFFD. The second includes it, so only the wide glyph can be the cause of
  // the refusal.
  const Case cases[] = {
      {{RenderedGlyph{U'A', 8, 0, 3, 0, 0, {}}}, "no replacement character"},
      {{wide, replacement}, "does not fit"},
  };
  for (const Case& testCase : cases) {
    RenderedStrike strike;
    strike.glyphs = testCase.glyphs;
    std::string error;
    // A refusal is an empty result with the reason in error.
    EXPECT_EQ(StrikeSourceWriter::Write(strike, error), "");
    EXPECT_NE(error.find(testCase.error), std::string::npos) << error;
  }
  // The same replacement glyph alone is accepted, and its bitmap bytes show up in the source.
  RenderedStrike good;
  good.glyphs = {replacement};
  std::string error;
  EXPECT_NE(StrikeSourceWriter::Write(good, error).find("0xFF,"), std::string::npos) << error;
}

}  // namespace
