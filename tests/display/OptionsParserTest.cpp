/*
 * Checks how command-line arguments become PlatformOptions: the defaults, the value of each
 * option, the messages of refused arguments and the usage text. Parsing either returns a complete
 * set of options or throws OptionsError, so the tests for bad input look at the exception's text.
 */
#include "platform/display/OptionsParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace desk16 {
namespace {

// Taking a vector lets a test write its arguments as a braced list. The views point into string
// literals, which outlive the call.
PlatformOptions Parse(std::vector<std::string_view> arguments) {
  return OptionsParser::Parse(arguments);
}

TEST(OptionsParserTest, DefaultsWithoutArguments) {
  PlatformOptions options = Parse({});
  EXPECT_EQ(options.request, LaunchRequest::Run);
  EXPECT_EQ(options.display, DisplayChoice::Auto);
  EXPECT_FALSE(options.scriptFile.has_value());
  EXPECT_EQ(options.screen.width, 640);
  EXPECT_EQ(options.screen.height, 480);
  EXPECT_EQ(options.scale, 1);
  EXPECT_FALSE(options.systemDirectory.has_value());
}

TEST(OptionsParserTest, ReadsEveryOption) {
  PlatformOptions options = Parse({"--display=sdl", "--script=-", "--screen=800x600", "--scale=2",
                                   "--system-dir=/tmp/d", "--pace=0", "--record=run.script"});
  EXPECT_EQ(options.display, DisplayChoice::Sdl);
  EXPECT_EQ(options.scriptFile, "-");
  EXPECT_EQ(options.screen.width, 800);
  EXPECT_EQ(options.screen.height, 600);
  EXPECT_EQ(options.scale, 2);
  EXPECT_EQ(options.systemDirectory, "/tmp/d");
  EXPECT_EQ(options.paceMilliseconds, 0u);
  // No pace at all differs from a pace of 0, so the field must stay empty when the option is not
  // given.
  EXPECT_FALSE(Parse({}).paceMilliseconds.has_value());
  EXPECT_EQ(Parse({"--check"}).request, LaunchRequest::CheckStart);
  EXPECT_EQ(options.recordFile, "run.script");
  EXPECT_EQ(Parse({"--display=headless"}).display, DisplayChoice::Headless);
  // When an option is repeated the last one wins.
  EXPECT_EQ(Parse({"--display=sdl", "--display=auto"}).display, DisplayChoice::Auto);
  EXPECT_EQ(Parse({"--help"}).request, LaunchRequest::ShowHelp);
  EXPECT_EQ(Parse({"--version"}).request, LaunchRequest::ShowVersion);
  EXPECT_EQ(OptionsParser::VersionLine().rfind("desk16 ", 0), 0u);
}

TEST(OptionsParserTest, ABadOptionSaysWhatIsWrong) {
  struct Case {
    const char* argument;
    const char* problem;
  };
  // Each problem is only a part of the message, so a row may leave out its end. The numeric rows
  // lie just or well outside the range: 10 is below 64, 60001 is one above 60000. "640x480x2"
  // splits at the first x, which leaves "480x2" as the height and so blames the height.
  const Case cases[] = {
      {"--display=x11", "--display is auto, sdl or headless, not \"x11\""},
      {"--display", "option --display needs a value: --display=VALUE"},
      {"--screen=640", "--screen wants WIDTHxHEIGHT"},
      {"--screen=10x480", "--screen's width wants a whole number from 64 to 4096, not \"10\""},
      {"--screen=640x", "--screen's height wants a whole number"},
      {"--screen=640x480x2", "--screen's height wants a whole number"},
      {"--scale=0", "--scale wants a whole number from 1 to 8, not \"0\""},
      {"--scale=two", "--scale wants a whole number"},
      {"--pace=-1", "--pace wants a whole number from 0 to 60000, not \"-1\""},
      {"--pace=60001", "--pace wants a whole number from 0 to 60000"},
      {"--script=", "--script needs a value"},
      {"--system-dir=", "--system-dir needs a value"},
      {"--record=", "--record needs a value"},
      {"--colour=red", "unknown option \"--colour=red\""},
      {"--verbose", "unknown option \"--verbose\""},
      {"file.txt", "unexpected argument \"file.txt\" (the program takes no arguments"},
      {"-h", "unexpected argument \"-h\""},
  };
  // Both options are accepted elsewhere, so this refusal comes from the pair and needs a case of
  // its own.
  try {
    Parse({"--record=run.script", "--display=headless"});
    ADD_FAILURE() << "accepted a recording without a window";
  } catch (const OptionsError& error) {
    EXPECT_NE(std::string(error.what()).find("--record records the input of a real window"),
              std::string::npos)
        << error.what();
  }
  for (const Case& test : cases) {
    try {
      Parse({test.argument});
      // Records the failure and goes on, so one accepted argument does not hide the rows after it.
      ADD_FAILURE() << "accepted: " << test.argument;
    } catch (const OptionsError& error) {
      EXPECT_NE(std::string(error.what()).find(test.problem), std::string::npos)
          << test.argument << ": " << error.what();
    }
  }
}

TEST(OptionsParserTest, UsageNamesEveryOption) {
  std::string usage = OptionsParser::Usage("rfltest");
  // Searching backwards from position 0 can match only at the start, which makes this a test for a
  // prefix.
  EXPECT_EQ(usage.rfind("usage: rfltest [OPTION]...", 0), 0u);
  for (const char* option : {"--display=", "--script=", "--screen=", "--scale=", "--pace=",
                             "--system-dir=", "--record=", "--check", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace desk16
