// The note inside RFL Test's main window, looked at closely through Note Probe (the main window
// painting stripes and saying every WM_CLOSEPOPUP it gets): its size and insets, its frame and
// see-through shadow, a repaint after being covered, the one notification per press, and a
// choice typed ahead of the first note's paint.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "PngImage.h"
#include "RflSession.h"

namespace desk16::testing {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kShadow = 16;

struct Extent {
  int width = 0;
  int height = 0;
};

Extent ExtentSaid(const std::string& output) {
  Extent extent;
  size_t at = output.find("extent ");
  EXPECT_NE(at, std::string::npos) << output;
  if (at != std::string::npos) {
    std::istringstream(output.substr(at + 7)) >> extent.width >> extent.height;
  }
  return extent;
}

class NoteProbeTest : public ::testing::Test {
 protected:
  Outcome Probe(const std::vector<std::string>& names, const std::string& script) {
    if (!names.empty()) {
      session_.WriteProfile(ProfileText(names));
    }
    return session_.RunProgram(NOTE_PROBE_PROGRAM, script);
  }

  // The note and the main window as the last dump showed them.
  void FindWindows(const Outcome& outcome) {
    std::optional<WindowLine> main = LastWindowOfClass(outcome.output, "Desk16Window");
    std::optional<WindowLine> note = LastWindowOfClass(outcome.output, "SPOPUP");
    ASSERT_TRUE(main && note) << outcome.output;
    main_ = *main;
    note_ = *note;
  }

  // What the main window painted at a screen point: stripes four pixels wide.
  uint32_t Parent(int x) const {
    return ((x - main_.client[0]) / 4) % 2 == 0 ? 0xFF0000 : 0x0000FF;
  }

  RflSession session_;
  WindowLine main_;
  WindowLine note_;
};

TEST_F(NoteProbeTest, TheBoxFitsTheTextAndSitsAtTenTenInsideItsInsets) {
  Outcome outcome = Probe({"/data/a.pas"}, "type e\nkey alt+f 1\ndump windows\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  FindWindows(outcome);
  Extent text = ExtentSaid(outcome.output);
  // The text's extent plus 10 to spare, plus 48, less the position: a 100-pixel text makes a
  // box 148 wide.
  EXPECT_EQ(note_.rect[2] - note_.rect[0], text.width + 10 + 48 - 10);
  EXPECT_EQ(note_.rect[3] - note_.rect[1], text.height + 48 - 10);
  EXPECT_EQ(note_.rect[0], main_.client[0] + 10);
  EXPECT_EQ(note_.rect[1], main_.client[1] + 10);
  int expectedClient[4] = {note_.rect[0] + 1, note_.rect[1] + 1, note_.rect[2] - 17,
                           note_.rect[3] - 17};
  EXPECT_EQ(std::vector<int>(note_.client, note_.client + 4),
            std::vector<int>(expectedClient, expectedClient + 4));
  EXPECT_EQ(note_.flags, " visible focus capture");
}

TEST_F(NoteProbeTest, ChoosingItemTwoOfThreeShowsItsName) {
  Outcome outcome =
      Probe({"/data/a.pas", "/data/bb.pas", "/data/ccc.pas"}, "type n\nkey alt+f 2\nwait 2000\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_NE(outcome.output.find("note says: /data/bb.pas\n"), std::string::npos) << outcome.output;
  EXPECT_EQ(Occurrences(outcome.output, "note says:"), 1u) << outcome.output;
}

// Measured and drawn with the ampersand as a character of its own: the ink reaches as far as
// the whole text's extent (an ampersand taken as a mnemonic mark would draw nothing itself).
TEST_F(NoteProbeTest, AnAmpersandIsMeasuredAndShownAsItself) {
  Outcome outcome = Probe({"/data/R&D.pas"}, "type e\nkey alt+f 1\ndump windows\nshot " +
                                                 session_.PathOf("note.png") + "\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  FindWindows(outcome);
  Extent text = ExtentSaid(outcome.output);
  EXPECT_EQ(note_.rect[2] - note_.rect[0], text.width + 48);
  std::optional<PngImage> shot = PngImage::Read(session_.PathOf("note.png"));
  ASSERT_TRUE(shot);
  const int textLeft = note_.client[0] + kShadow;
  int inkLeft = note_.client[2], inkRight = -1;
  for (int y = note_.client[1]; y < note_.client[3]; ++y) {
    for (int x = note_.client[0]; x < note_.client[2]; ++x) {
      if (shot->Pixel(x, y) == kBlack) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
  }
  EXPECT_GE(inkLeft, textLeft);
  EXPECT_LT(inkRight, textLeft + text.width);
  EXPECT_GE(inkRight, textLeft + text.width - 3);
}

TEST_F(NoteProbeTest, ALongTextWrapsIntoMoreLinesNotAWiderBox) {
  std::string words;
  while (words.size() < 130) {
    words += "words ";
  }
  Outcome outcome = Probe({words + "end"}, "type e\nkey alt+f 1\ndump windows\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  FindWindows(outcome);
  Extent oneLine = ExtentSaid(outcome.output);
  ASSERT_GT(oneLine.width, 400);
  int width = note_.rect[2] - note_.rect[0];
  int height = note_.rect[3] - note_.rect[1];
  EXPECT_LE(width, 400 + 48);
  EXPECT_GE(height, 2 * oneLine.height + 38);
  EXPECT_EQ((height - 38) % oneLine.height, 0) << "whole lines";
}

// The frame in the window-frame colour around the box less the shadow; the two bands darken
// every other pixel of what the parent painted, aligned to the screen; the two corners they
// leave out show the parent untouched.
TEST_F(NoteProbeTest, FrameAndSeeThroughShadowOverWhatTheParentPainted) {
  Outcome outcome =
      Probe({"/data/a.pas"}, "key alt+f 1\ndump windows\nshot " + session_.PathOf("note.png"));
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  FindWindows(outcome);
  std::optional<PngImage> shot = PngImage::Read(session_.PathOf("note.png"));
  ASSERT_TRUE(shot);
  const int left = note_.rect[0], top = note_.rect[1], right = note_.rect[2],
            bottom = note_.rect[3];
  for (int x = left; x < right - kShadow; ++x) {
    ASSERT_EQ(shot->Pixel(x, top), kBlack) << x;
    ASSERT_EQ(shot->Pixel(x, bottom - kShadow - 1), kBlack) << x;
  }
  for (int y = top; y < bottom - kShadow; ++y) {
    ASSERT_EQ(shot->Pixel(left, y), kBlack) << y;
    ASSERT_EQ(shot->Pixel(right - kShadow - 1, y), kBlack) << y;
  }
  EXPECT_EQ(shot->Pixel(left + 2, top + 2), kWhite) << "the class background";
  auto inBand = [&](int x, int y) {
    bool bottomBand = y >= bottom - kShadow && x >= left + kShadow;
    bool rightBand = x >= right - kShadow && y >= top + kShadow;
    return bottomBand || rightBand;
  };
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      bool inBox = x < right - kShadow && y < bottom - kShadow;
      if (inBox) {
        continue;
      }
      uint32_t expected = inBand(x, y) && (x + y) % 2 == 1 ? kBlack : Parent(x);
      ASSERT_EQ(shot->Pixel(x, y), expected) << "at " << x << "," << y;
    }
  }
}

TEST_F(NoteProbeTest, UncoveredTheNoteRepaintsInPlaceAndTakesFocusAndCaptureAgain) {
  Outcome outcome =
      Probe({"/data/a.pas"}, "type c\nkey alt+f 1\nshot " + session_.PathOf("before.png") +
                                 "\nwait 500\nwait 1000\necho covered\n"
                                 "dump windows\nwait 1000\necho uncovered\n"
                                 "dump windows\nshot " +
                                 session_.PathOf("after.png") + "\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  size_t uncovered = outcome.output.find("uncovered\n");
  ASSERT_NE(uncovered, std::string::npos) << outcome.output;
  std::string whileCovered = outcome.output.substr(0, uncovered);
  ASSERT_NE(whileCovered.find("class=ProbeCover"), std::string::npos) << outcome.output;
  std::optional<WindowLine> coveredNote = LastWindowOfClass(whileCovered, "SPOPUP");
  ASSERT_TRUE(coveredNote);
  EXPECT_EQ(coveredNote->flags, " visible");
  FindWindows(outcome);
  EXPECT_EQ(note_.flags, " visible focus capture");
  EXPECT_EQ(std::vector<int>(note_.rect, note_.rect + 4),
            std::vector<int>(coveredNote->rect, coveredNote->rect + 4));

  std::optional<PngImage> before = PngImage::Read(session_.PathOf("before.png"));
  std::optional<PngImage> after = PngImage::Read(session_.PathOf("after.png"));
  ASSERT_TRUE(before && after);
  for (int y = note_.rect[1]; y < note_.rect[3]; ++y) {
    for (int x = note_.rect[0]; x < note_.rect[2]; ++x) {
      ASSERT_EQ(after->Pixel(x, y), before->Pixel(x, y)) << "at " << x << "," << y;
    }
  }
}

struct Press {
  const char* input;
  const char* notification;
};

// The note's client area starts at 15,54 on the screen; mouse positions are the note's own,
// as the capture delivers them.
const Press kPresses[] = {
    {"key a", "WM_CLOSEPOPUP wParam=0x0041 lParam=0x001E0001"},
    {"key alt+x", "WM_CLOSEPOPUP wParam=0x0012 lParam=0x20380001"},
    {"key f10", "WM_CLOSEPOPUP wParam=0x0079 lParam=0x00440001"},
    {"click 30 70", "WM_CLOSEPOPUP wParam=0x0001 lParam=0x0010000F"},
    {"click 30 70 right", "WM_CLOSEPOPUP wParam=0x0002 lParam=0x0010000F"},
    {"click 30 70 middle", "WM_CLOSEPOPUP wParam=0x0010 lParam=0x0010000F"},
    {"click 20 32", "WM_CLOSEPOPUP wParam=0x0001 lParam=0xFFEA0005"},
    {"dblclick 300 200", "WM_CLOSEPOPUP wParam=0x0001 lParam=0x0092011D"},
};

TEST_F(NoteProbeTest, EachPressSendsExactlyOneNotificationCarryingItsParameters) {
  for (const Press& press : kPresses) {
    Outcome outcome =
        Probe({"/data/a.pas"}, std::string("key alt+f 1\n") + press.input + "\nkey b\nkey space\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(Occurrences(outcome.output, "WM_CLOSEPOPUP"), 1u) << press.input << "\n"
                                                                << outcome.output;
    EXPECT_NE(outcome.output.find(std::string(press.notification) + "\n"), std::string::npos)
        << press.input << "\n"
        << outcome.output;
  }
}

// Two choices queued before the first note is painted: the second note replaces the first, so
// there is never a note left that nothing can close.
TEST_F(NoteProbeTest, AChoiceTypedAheadOfTheFirstNotesPaintReplacesTheNote) {
  Outcome outcome =
      Probe({"/data/a.pas", "/data/bb.pas", "/data/ccc.pas"},
            "type t\nwait 200\ndump windows\nkey space\necho closed\ndump windows\nkey alt+f x\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  size_t closed = outcome.output.find("closed\n");
  ASSERT_NE(closed, std::string::npos) << outcome.output;
  EXPECT_EQ(Occurrences(outcome.output.substr(0, closed), "class=SPOPUP"), 1u) << outcome.output;
  EXPECT_EQ(outcome.output.find("SPOPUP", closed), std::string::npos) << outcome.output;
  EXPECT_EQ(Occurrences(outcome.output, "WM_CLOSEPOPUP"), 1u);
  EXPECT_EQ(session_.Profile(), ProfileText({"/data/ccc.pas"}));
}

TEST_F(NoteProbeTest, AnOverlongTextIsCutWhereACharacterEnds) {
  Outcome outcome = Probe({}, "type u\nkey space\n");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_NE(outcome.output.find("kept 1022 bytes, whole characters: yes"), std::string::npos)
      << outcome.output;
}

}  // namespace
}  // namespace desk16::testing
