#include "platform/gdi/TextLayout.h"

#include <algorithm>

#include "platform/api/gdi.h"
#include "platform/gdi/Utf8Decoder.h"

namespace desk16 {
namespace {

constexpr int kCharactersPerTab = 8;
constexpr size_t kNone = static_cast<size_t>(-1);

int CharactersPerTab(UINT format) {
  int count = (format & DT_TABSTOP) ? (format >> 8) & 0xFF : 0;
  return count > 0 ? count : kCharactersPerTab;
}

}  // namespace

TextLayout::TextLayout(FontFace& face, std::string_view text, UINT format, int wrapWidth)
    : face_(face),
      format_(EffectiveFormat(format)),
      wrapWidth_(wrapWidth),
      tabWidth_(std::max(1, CharactersPerTab(format) * face.AverageWidth())) {
  std::vector<Character> characters = Decode(text);
  if (characters.empty()) {
    return;
  }
  if (format_ & DT_SINGLELINE) {
    AddLine(characters);
    return;
  }
  // LF, CR LF and a lone CR each end a paragraph.
  size_t start = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    char32_t code = characters[i].codePoint;
    if (code == U'\n' || code == U'\r') {
      AddParagraph(std::span(characters).subspan(start, i - start));
      bool pair =
          code == U'\r' && i + 1 < characters.size() && characters[i + 1].codePoint == U'\n';
      i += pair ? 1 : 0;
      start = i + 1;
    }
  }
  AddParagraph(std::span(characters).subspan(start));
}

int TextLayout::Width() const {
  int widest = 0;
  for (const TextLine& line : lines_) {
    widest = std::max(widest, line.width);
  }
  return widest;
}

// Without DT_NOPREFIX "&x" underlines x and "&&" is one "&"; a last lone "&" shows nothing.
std::vector<TextLayout::Character> TextLayout::Decode(std::string_view text) const {
  std::vector<Character> characters;
  characters.reserve(text.size());
  Utf8Decoder decoder(text);
  bool prefixes = !(format_ & DT_NOPREFIX);
  bool underlineNext = false;
  while (!decoder.AtEnd()) {
    char32_t code = decoder.Next();
    if (prefixes && code == U'&' && !underlineNext) {
      underlineNext = true;
      continue;
    }
    characters.push_back(Character{code, underlineNext && code != U'&'});
    underlineNext = false;
  }
  return characters;
}

void TextLayout::AddParagraph(std::span<const Character> characters) {
  if (format_ & DT_WORDBREAK) {
    AddWrapped(characters);
  } else {
    AddLine(characters);
  }
}

// Greedy wrap: a line breaks before the first word that would cross the wrap width, at the
// spaces before it, which neither line keeps; nor does the last line keep the spaces it ends
// with, so spaces never widen the text. A word wider than the whole width is never cut; it makes
// its line wider instead.
void TextLayout::AddWrapped(std::span<const Character> characters) {
  size_t start = 0;
  while (true) {
    size_t lineEnd = kNone;    // where the line's last word ends, at the latest break
    size_t nextStart = kNone;  // the first character after the spaces there
    size_t end = characters.size();
    int x = 0;
    for (size_t i = start; i < characters.size(); ++i) {
      int advance = Advance(characters[i], x);
      if (IsSpace(characters[i])) {
        if (i > start && !IsSpace(characters[i - 1])) {
          lineEnd = i;
        }
        nextStart = i + 1;
      } else if (x + advance > wrapWidth_ && lineEnd != kNone) {
        end = lineEnd;
        break;
      }
      x += advance;
    }
    bool lastLine = end == characters.size();
    while (end > start && IsSpace(characters[end - 1])) {
      --end;
    }
    AddLine(characters.subspan(start, end - start));
    if (lastLine) {
      return;
    }
    start = nextStart;
  }
}

void TextLayout::AddLine(std::span<const Character> characters) {
  TextLine line;
  line.glyphs.reserve(characters.size());
  int x = 0;
  for (const Character& character : characters) {
    PlacedGlyph glyph{character.codePoint, x, Advance(character, x), true, character.underlined};
    glyph.drawn = !(character.codePoint == U'\t' && (format_ & DT_EXPANDTABS));
    x += glyph.advance;
    line.glyphs.push_back(glyph);
  }
  line.width = x;
  lines_.push_back(std::move(line));
}

int TextLayout::Advance(const Character& character, int x) const {
  if (character.codePoint == U'\t' && (format_ & DT_EXPANDTABS)) {
    return tabWidth_ - x % tabWidth_;
  }
  return face_.GlyphFor(character.codePoint).advance;
}

bool TextLayout::IsSpace(const Character& character) const {
  return character.codePoint == U' ' || character.codePoint == U'\t';
}

}  // namespace desk16
