#include "platform/gdi/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {

struct FontFace::FreeTypeHandles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeHandles() {
    if (face != nullptr) {
      FT_Done_Face(face);
    }
    if (library != nullptr) {
      FT_Done_FreeType(library);
    }
  }
};

namespace {

// The file fontconfig offers for the system font, or empty when it offers only a substitute:
// drawing with whatever font happens to be installed would change every measurement.
std::string FindSystemFontFile() {
  std::string found;
  // A configuration of our own, destroyed afterwards: the font is looked up once per run.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    return found;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FontFace::kSystemFamily));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(FontFace::kSystemStyle));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* family = nullptr;
  FcChar8* style = nullptr;
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(family)) == FontFace::kSystemFamily &&
      std::string(reinterpret_cast<char*>(style)) == FontFace::kSystemStyle) {
    found = reinterpret_cast<char*>(file);
  }
  if (match != nullptr) {
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

// Where the system font's package installs it. Asking fontconfig first would cost every start
// the scan of every installed font; the file found here is used only when it is the face itself.
constexpr const char* kPackagedSystemFontFile =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

int CeilPixels(FT_Pos value) {
  return static_cast<int>(std::ceil(value / 64.0));
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, int pixelSize,
                                         std::string& error) {
  auto handles = std::make_unique<FreeTypeHandles>();
  if (FT_Init_FreeType(&handles->library) != 0) {
    error = "FreeType cannot start";
    return nullptr;
  }
  if (FT_New_Face(handles->library, path.c_str(), 0, &handles->face) != 0 ||
      FT_Set_Pixel_Sizes(handles->face, 0, pixelSize) != 0) {
    error = "cannot load the font " + path;
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(std::move(handles), pixelSize));
}

std::unique_ptr<FontFace> FontFace::LoadIfSystemFace(const std::string& path) {
  std::string ignored;
  std::unique_ptr<FontFace> face = Load(path, kSystemPixelSize, ignored);
  if (face == nullptr || !face->IsSystemFace()) {
    return nullptr;
  }
  return face;
}

std::unique_ptr<FontFace> FontFace::LoadSystem(const std::string& packagedFile,
                                               std::string& error) {
  if (std::unique_ptr<FontFace> packaged = LoadIfSystemFace(packagedFile)) {
    return packaged;
  }
  std::string path = FindSystemFontFile();
  if (path.empty()) {
    error = std::string("the system font ") + kSystemFamily + " " + kSystemStyle +
            " is not installed; install the package " + kSystemPackage;
    return nullptr;
  }
  return Load(path, kSystemPixelSize, error);
}

bool FontFace::IsSystemFace() const {
  const FT_Face face = handles_->face;
  return face->family_name != nullptr && face->style_name != nullptr &&
         std::string(face->family_name) == kSystemFamily &&
         std::string(face->style_name) == kSystemStyle;
}

FontFace* FontFace::TrySystem(std::string& error) {
  static std::unique_ptr<FontFace> system;
  static std::string systemError;
  static bool tried = false;
  if (!tried) {
    tried = true;
    system = LoadSystem(kPackagedSystemFontFile, systemError);
  }
  error = systemError;
  return system.get();
}

FontFace& FontFace::System() {
  std::string error;
  FontFace* face = TrySystem(error);
  if (face == nullptr) {
    Diagnostic::Report(error);
    std::exit(1);
  }
  return *face;
}

FontFace::FontFace(std::unique_ptr<FreeTypeHandles> handles, int pixelSize)
    : handles_(std::move(handles)), pixelSize_(pixelSize) {
  const FT_Size_Metrics& metrics = handles_->face->size->metrics;
  ascent_ = CeilPixels(metrics.ascender);
  descent_ = CeilPixels(-metrics.descender);
  maxWidth_ = CeilPixels(metrics.max_advance);
}

FontFace::~FontFace() = default;

const Glyph& FontFace::GlyphFor(char32_t codePoint) {
  if (codePoint < latin_.size()) {
    std::unique_ptr<Glyph>& slot = latin_[codePoint];
    if (slot == nullptr) {
      slot = std::make_unique<Glyph>(Render(codePoint));
    }
    return *slot;
  }
  auto found = others_.find(codePoint);
  if (found == others_.end()) {
    found = others_.emplace(codePoint, Render(codePoint)).first;
  }
  return found->second;
}

Glyph FontFace::Render(char32_t codePoint) {
  Glyph glyph;
  FT_Face face = handles_->face;
  FT_UInt index = FT_Get_Char_Index(face, codePoint);
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
    return glyph;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  int advance = CeilPixels(face->glyph->advance.x);
  int left = face->glyph->bitmap_left;
  int width = static_cast<int>(bitmap.width);
  // Widen the cell to hold ink that overhangs either side, so nothing is drawn outside the
  // extent that measuring reports.
  int cellLeft = std::min(0, left);
  int cellRight = std::max(advance, left + width);
  glyph.advance = cellRight - cellLeft;
  glyph.inkLeft = left - cellLeft;
  // Rows above or below the cell are cut off for the same reason.
  int top = ascent_ - face->glyph->bitmap_top;
  int firstRow = std::max(0, -top);
  int lastRow = std::min(static_cast<int>(bitmap.rows), Height() - top);
  glyph.inkTop = top + firstRow;
  glyph.inkWidth = width;
  glyph.inkHeight = std::max(0, lastRow - firstRow);
  glyph.ink.resize(static_cast<size_t>(glyph.inkWidth) * glyph.inkHeight);
  for (int row = 0; row < glyph.inkHeight; ++row) {
    const unsigned char* bits = bitmap.buffer + (row + firstRow) * bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      glyph.ink[static_cast<size_t>(row) * width + x] = (bits[x >> 3] >> (7 - (x & 7))) & 1;
    }
  }
  return glyph;
}

}  // namespace desk16
