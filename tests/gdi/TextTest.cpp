/*
 * Checks text measuring and drawing by painting on a white in-memory canvas and reading the pixels
 * back. The fixture supplies the canvas and helpers for text width, line height and painted area,
 * and expected positions are built from those measurements, so they follow the font's own sizes. A
 * table of strings goes through one measure-then-draw check; separate tests cover wrapping,
 * prefixes, tabs, alignment and clipping. InkBounds sees everything painted since the last white
 * fill, so a test that needs a fresh reading must fill again first. Two tests use the font and the
 * UTF-8 decoder directly, without a canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/gdi/RectMath.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/Utf8Decoder.h"
#include "tests/gdi/GdiTestSupport.h"

namespace desk16 {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kWrapWidth = 400;

class TextTest : public GdiTest {
 protected:
  // The canvas is wider than the 400 pixel wrap box, so ink that strays past the box still lands
  // on pixels that InkBounds can see.
  TextTest() : canvas_(700, 260) { canvas_.Fill(kWhite); }

  int Extent(const std::string& text) {
    // GetTextExtent packs the width in the low word and the height in the high word.
    return LOWORD(GetTextExtent(canvas_.hdc, text.c_str(), static_cast<INT>(text.size())));
  }
  int LineHeight() {
    TEXTMETRIC metrics;
    GetTextMetrics(canvas_.hdc, &metrics);
    return metrics.tmHeight;
  }
  // The smallest rectangle holding every pixel that is no longer white.
  RECT InkBounds() {
    // Relies on BoundingBox ignoring the empty starting rectangle; otherwise left and top would
    // stay at 0. A canvas that is still all white yields the empty rectangle.
    RECT bounds{};
    for (int y = 0; y < canvas_.Pixels().Height(); ++y) {
      for (int x = 0; x < canvas_.Pixels().Width(); ++x) {
        if (canvas_.At(x, y) != kWhite) {
          // Right and bottom are exclusive, so a single painted pixel at (3, 4) gives 3, 4, 4, 5,
          // a rectangle of width and height 1.
          bounds = BoundingBox(bounds, MakeRect(x, y, x + 1, y + 1));
        }
      }
    }
    return bounds;
  }

  MemoryCanvas canvas_;
};

TEST_F(TextTest, SystemFontIsABoldProportionalFontOfAboutSixteenPixelsALine) {
  TEXTMETRIC metrics;
  ASSERT_TRUE(GetTextMetrics(canvas_.hdc, &metrics));
  EXPECT_GE(metrics.tmHeight, 14);
  EXPECT_LE(metrics.tmHeight, 18);
  EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
  EXPECT_EQ(metrics.tmWeight, 700);
  EXPECT_LT(Extent("i"), Extent("W")) << "proportional";
  EXPECT_EQ(HIWORD(GetTextExtent(canvas_.hdc, "x", 1)), metrics.tmHeight);
  // Widths add up without kerning. The tests below depend on this when they place a character by
  // summing the extents before it.
  EXPECT_EQ(Extent("ab"), Extent("a") + Extent("b"));
  EXPECT_EQ(Extent(""), 0);
}

struct DrawTextCase {
  const char* name;
  std::string text;
  UINT format;
  // What the rectangle must measure, from our own measuring calls.
  std::vector<std::string> lines;  // each line's visible characters, as GetTextExtent takes them
};

std::string LongSentence() {
  std::string text;
  // Gives word0 to word39 and a final "end", 41 words parted by single spaces, with no space at
  // the end.
  for (int i = 0; i < 40; ++i) {
    text += "word" + std::to_string(i) + " ";
  }
  return text + "end";
}

class DrawTextCases : public TextTest, public testing::WithParamInterface<DrawTextCase> {};

// DT_CALCRECT at 400 pixels gives the widest line and the bottom of the last; drawing the same
// text then keeps every pixel inside that rectangle.
TEST_P(DrawTextCases, CalcRectMeasuresAndDrawingStaysInside) {
  const DrawTextCase& param = GetParam();
  // Only the width is given, as the wrapping limit. The bottom starts level with the top, so the
  // height checked below has to come from the call.
  RECT measured{5, 7, 5 + kWrapWidth, 7};
  INT height = DrawText(canvas_.hdc, param.text.c_str(), -1, &measured, param.format | DT_CALCRECT);
  if (!param.lines.empty()) {
    int widest = 0;
    for (const std::string& line : param.lines) {
      widest = std::max(widest, Extent(line));
    }
    EXPECT_EQ(Width(measured), widest);
    EXPECT_EQ(height, static_cast<INT>(param.lines.size()) * LineHeight());
  }
  EXPECT_EQ(Height(measured), height);
  EXPECT_EQ(measured.left, 5);
  EXPECT_EQ(measured.top, 7);

  // This box is taller than the text needs, and DT_NOCLIP turns clipping off, so a glyph drawn
  // outside the measured rectangle shows up as ink instead of being cut away unnoticed.
  RECT drawing{5, 7, 5 + kWrapWidth, 250};
  EXPECT_EQ(DrawText(canvas_.hdc, param.text.c_str(), -1, &drawing, param.format | DT_NOCLIP),
            height);
  RECT ink = InkBounds();
  // Without this check a call that painted nothing could pass the containment test below.
  EXPECT_FALSE(IsEmpty(ink));
  EXPECT_TRUE(Contains(measured, ink))
      << "ink " << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom
      << " outside " << measured.left << "," << measured.top << "," << measured.right << ","
      << measured.bottom;
}

const UINT kNote = DT_WORDBREAK | DT_NOPREFIX;

// The expected lines show the rules: a word wider than the box stays whole on its own line, and
// spaces at a line's end do not count towards its width. In InvalidUtf8, FF and C3 each become one
// replacement character, the "(" after C3 survives, and the cut-short E2 82 becomes two.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextCases,
    testing::Values(
        DrawTextCase{"OneLine", "C:\\WINDOWS\\NOTEPAD.EXE", kNote, {"C:\\WINDOWS\\NOTEPAD.EXE"}},
        DrawTextCase{"Wraps", LongSentence(), kNote, {}},
        DrawTextCase{"WordWiderThanTheBox",
                     std::string(70, 'W') + " and more",
                     kNote,
                     {std::string(70, 'W'), "and more"}},
        DrawTextCase{"ExplicitBreaks",
                     "first\nsecond line\r\nthird",
                     kNote,
                     {"first", "second line", "third"}},
        DrawTextCase{"ShortLines", "a\nbb\nccc", kNote, {"a", "bb", "ccc"}},
        DrawTextCase{"TrailingSpacesDoNotWiden", "short" + std::string(150, ' '), kNote, {"short"}},
        DrawTextCase{"Prefix", "&File && More", DT_WORDBREAK, {"File & More"}},
        DrawTextCase{"NoPrefix", "&File && More", kNote, {"&File && More"}},
        DrawTextCase{"Tabs", "name\tvalue\tlonger value\tend", kNote | DT_EXPANDTABS, {}},
        DrawTextCase{"InvalidUtf8",
                     "bad \xFF\xC3( \xE2\x82 end",
                     kNote,
                     {"bad \xEF\xBF\xBD\xEF\xBF\xBD( \xEF\xBF\xBD\xEF\xBF\xBD end"}},
        DrawTextCase{"SingleLineIgnoresBreaks", "one\ntwo", DT_SINGLELINE | DT_NOPREFIX, {}}),
    [](const testing::TestParamInfo<DrawTextCase>& info) { return info.param.name; });

TEST_F(TextTest, WrapIsGreedyAndNeverWiderThanTheBoxForOrdinaryWords) {
  std::string text = LongSentence();
  RECT rect{0, 0, kWrapWidth, 0};
  DrawText(canvas_.hdc, text.c_str(), -1, &rect, kNote | DT_CALCRECT);
  EXPECT_LT(rect.right, kWrapWidth);
  EXPECT_GT(rect.bottom, LineHeight()) << "several lines";
  // Lays out the same text with the same flags and width, because DrawText reports only the total
  // size and not where each line breaks.
  TextLayout layout(FontFace::System(), text, kNote, kWrapWidth);
  const std::vector<TextLine>& lines = layout.Lines();
  ASSERT_EQ(static_cast<int>(lines.size()) * LineHeight(), rect.bottom);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    std::string line, next;
    for (const PlacedGlyph& glyph : lines[i].glyphs) {
      // The narrowing cast loses nothing, as LongSentence holds only ASCII.
      line += static_cast<char>(glyph.codePoint);
    }
    // Collects just the first word of the following line, the one a greedy wrap would have tried
    // to add to this line.
    for (const PlacedGlyph& glyph : lines[i + 1].glyphs) {
      if (glyph.codePoint == U' ') {
        break;
      }
      next += static_cast<char>(glyph.codePoint);
    }
    EXPECT_LE(Extent(line), kWrapWidth);
    EXPECT_GT(Extent(line + " " + next), kWrapWidth) << "line " << i << " could take " << next;
  }
}

TEST_F(TextTest, PrefixUnderlinesTheMarkedCharacterOnly) {
  RECT rect{10, 10, 300, 60};
  DrawText(canvas_.hdc, "F&ile", -1, &rect, DT_SINGLELINE);
  TEXTMETRIC metrics;
  GetTextMetrics(canvas_.hdc, &metrics);
  // The underline sits one row below the ascent, but no lower than the last row of the cell. With
  // ascent 13 and height 16 the row is 10 + 14 = 24; with height 14 it is 10 + 13 = 23.
  int row = 10 + std::min(metrics.tmAscent + 1, metrics.tmHeight - 1);
  int start = 10 + Extent("F");
  int end = start + Extent("i");
  for (int x = 10; x < 10 + Extent("File"); ++x) {
    // "File" has no descenders, so the row holds nothing but the underline.
    bool underline = x >= start && x < end;
    EXPECT_EQ(canvas_.At(x, row), underline ? 0u : kWhite) << x;
  }
  canvas_.Fill(kWhite);
  DrawText(canvas_.hdc, "File", -1, &rect, DT_SINGLELINE);
  for (int x = start; x < end; ++x) {
    EXPECT_EQ(canvas_.At(x, row), kWhite) << "no underline without a prefix, at " << x;
  }
}

TEST_F(TextTest, ExpandedTabsAdvanceToTheNextStopOfEightAverageCharacters) {
  TEXTMETRIC metrics;
  GetTextMetrics(canvas_.hdc, &metrics);
  RECT rect{0, 0, kWrapWidth, 0};
  DrawText(canvas_.hdc, "a\tb", -1, &rect, DT_EXPANDTABS | DT_SINGLELINE | DT_CALCRECT);
  // The "a" ends before the first stop, so "b" starts exactly at that stop and the width of "a"
  // drops out of the sum.
  EXPECT_EQ(rect.right, 8 * metrics.tmAveCharWidth + Extent("b"));
  rect = RECT{0, 0, kWrapWidth, 0};
  DrawText(canvas_.hdc, "a\tb", -1, &rect,
           DT_EXPANDTABS | DT_TABSTOP | (3 << 8) | DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(rect.right, kWrapWidth) << "the tab size takes the high byte, DT_CALCRECT's too";
  // The rectangle had no height until now, so the call above had nowhere to paint and the canvas
  // is still white for InkBounds.
  rect.bottom = 40;
  SetBkColor(canvas_.hdc, RGB(0, 0, 255));  // the opaque cell shows where the line ends
  DrawText(canvas_.hdc, "a\tb", -1, &rect, DT_EXPANDTABS | DT_TABSTOP | (3 << 8) | DT_SINGLELINE);
  RECT ink = InkBounds();
  EXPECT_EQ(ink.right, 3 * metrics.tmAveCharWidth + Extent("b"));
}

TEST_F(TextTest, AlignmentFlagsPlaceTheLineInTheRectangle) {
  struct Placement {
    UINT format;
    int left;
    int top;
  };
  RECT box{20, 30, 320, 90};
  int width = Extent("Centre");
  int height = LineHeight();
  // The box is 300 by 60. For a text of 50 by 16, centring gives left 20 + 125 = 145 and top 30 +
  // 22 = 52, and the right and bottom flags give 270 and 74.
  Placement placements[] = {
      {DT_SINGLELINE, 20, 30},
      {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 20 + (300 - width) / 2, 30 + (60 - height) / 2},
      {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 320 - width, 90 - height},
  };
  for (const Placement& placement : placements) {
    canvas_.Fill(kWhite);
    SetBkColor(canvas_.hdc, RGB(0, 0, 255));  // the opaque cell shows where the line went
    RECT rect = box;
    DrawText(canvas_.hdc, "Centre", -1, &rect, placement.format);
    RECT ink = InkBounds();
    EXPECT_EQ(ink.left, placement.left) << placement.format;
    EXPECT_EQ(ink.top, placement.top) << placement.format;
    EXPECT_EQ(Width(ink), width);
    EXPECT_EQ(Height(ink), height);
  }
}

TEST_F(TextTest, DrawTextClipsToItsRectangleAndTextOutToTheContext) {
  // Far smaller than the text, so clipping has to cut both its width and its height.
  RECT rect{50, 50, 60, 55};
  DrawText(canvas_.hdc, "Clipped text", -1, &rect, DT_SINGLELINE);
  EXPECT_TRUE(Contains(rect, InkBounds()));
  canvas_.Fill(kWhite);
  // With no background painted, the ink is the glyph pixels alone.
  SetBkMode(canvas_.hdc, TRANSPARENT);
  ASSERT_TRUE(TextOut(canvas_.hdc, 100, 20, "Text", 4));
  RECT ink = InkBounds();
  EXPECT_TRUE(Contains(MakeRect(100, 20, 100 + Extent("Text"), 20 + LineHeight()), ink));
  EXPECT_GT(Width(ink), 0);
}

// A window partly covered by another: text across the covered part leaves it untouched.
TEST_F(TextTest, TextKeepsOutOfWhatTheVisibleRegionExcludes) {
  DeviceContext& context = *FindDeviceContext(canvas_.hdc);
  context.SetOrigin(10, 10);
  // The region is in canvas pixels, while DrawText takes logical coordinates that the origin
  // shifts by 10. The text box 0 to 390 therefore covers pixels 10 to 400, and the gap spans
  // columns 40 to 69.
  Region visible(RECT{10, 10, 400, 60});
  visible.Subtract(RECT{40, 0, 70, 100});
  context.SetVisibleRegion(visible);
  SetBkColor(canvas_.hdc, RGB(0, 0, 255));
  RECT rect{0, 0, 390, 50};
  DrawText(canvas_.hdc, "WWWWWWWWWWWWWWWWWWWW", -1, &rect, DT_SINGLELINE);
  for (int y = 0; y < canvas_.Pixels().Height(); ++y) {
    for (int x = 0; x < canvas_.Pixels().Width(); ++x) {
      if (!visible.Contains(x, y)) {
        ASSERT_EQ(canvas_.At(x, y), kWhite) << x << "," << y;
      }
    }
  }
  EXPECT_NE(canvas_.At(71, 11), kWhite) << "the cell is painted on the far side of the gap";
}

TEST(FontFace, TheSystemStrikeHoldsLatin1AndDrawsTheReplacementForWhatItLacks) {
  const FontFace& face = FontFace::System();
  for (char32_t code = 0x20; code <= 0xFF; ++code) {
    // Skips 0x7F to 0x9F, the control codes between the two printable ranges.
    if (code < 0x7F || code >= 0xA0) {
      EXPECT_TRUE(face.Maps(code)) << std::hex << static_cast<uint32_t>(code);
    }
  }
  const Glyph& replacement = face.GlyphFor(FontFace::kReplacement);
  EXPECT_GT(replacement.inkWidth, 0);
  for (char32_t missing : {char32_t{0x01}, char32_t{0x378}, char32_t{0xE0FF}, char32_t{0x10FFFD}}) {
    EXPECT_FALSE(face.Maps(missing)) << std::hex << static_cast<uint32_t>(missing);
    const Glyph& glyph = face.GlyphFor(missing);
    EXPECT_EQ(glyph.ink, replacement.ink) << std::hex << static_cast<uint32_t>(missing);
    EXPECT_EQ(glyph.advance, replacement.advance) << std::hex << static_cast<uint32_t>(missing);
  }
}

// The same glyphs as the replacement character, drawn the same way, as invalid bytes are.
TEST_F(TextTest, ACharacterOutsideTheStrikeDrawsAsTheReplacementCharacter) {
  std::vector<uint32_t> drawn[2];
  // CD B8 encodes U+0378, which the font lacks, and EF BF BD is U+FFFD itself. The literals are
  // split before "b" because a hex escape would otherwise take it as another digit.
  const char* texts[] = {
      "a\xCD\xB8"
      "b\xFF",
      "a\xEF\xBF\xBD"
      "b\xEF\xBF\xBD"};
  for (int i = 0; i < 2; ++i) {
    canvas_.Fill(kWhite);
    TextOut(canvas_.hdc, 3, 4, texts[i], -1);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 60; ++x) {
        drawn[i].push_back(canvas_.At(x, y));
      }
    }
  }
  EXPECT_EQ(drawn[0], drawn[1]);
  // Two blank canvases would also compare equal, so this makes sure that something was drawn.
  EXPECT_NE(InkBounds().right, 0);
}

TEST(Utf8Decoder, ReadsWellFormedSequencesAndReplacesEachBadByte) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // The first case covers all four sequence lengths: 1 + 2 + 3 + 4 bytes decode to four
  // characters.
  const Case cases[] = {
      {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"A\u00E9\u20AC\U0001F600"},
      {"\xFF", U"\uFFFD"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xE2\x82", U"\uFFFD\uFFFD"},            // cut short at the end
      {"\xE2(x", U"\uFFFD(x"},                  // bad continuation: the next byte counts again
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const Case& testCase : cases) {
    Utf8Decoder decoder(testCase.bytes);
    std::u32string decoded;
    // Next has to consume at least one byte even on bad input, or this loop would not end.
    while (!decoder.AtEnd()) {
      decoded += decoder.Next();
    }
    EXPECT_EQ(decoded, testCase.expected) << testCase.bytes;
  }
}

}  // namespace
}  // namespace desk16
