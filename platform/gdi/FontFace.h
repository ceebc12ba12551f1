// A scalable font loaded through FreeType at one pixel size and drawn without anti-aliasing,
// each glyph in a cell that holds all of its ink, as the era's bitmap fonts were.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace desk16 {

struct Glyph {
  int advance = 0;  // width of the cell; the next glyph starts there
  int inkLeft = 0;  // where the ink starts within the cell
  int inkTop = 0;   // rows from the top of the cell
  int inkWidth = 0;
  int inkHeight = 0;
  std::vector<uint8_t> ink;  // inkWidth x inkHeight, 1 where a pixel is set

  bool IsSet(int x, int y) const { return ink[static_cast<size_t>(y) * inkWidth + x] != 0; }
};

class FontFace {
 public:
  static constexpr const char* kSystemFamily = "DejaVu Sans";
  static constexpr const char* kSystemStyle = "Bold";
  static constexpr const char* kSystemPackage = "fonts-dejavu-core";
  static constexpr int kSystemPixelSize = 13;

  // Null with a message in error when the file cannot be loaded.
  static std::unique_ptr<FontFace> Load(const std::string& path, int pixelSize, std::string& error);
  // The system face at the system size: the file its package installs when that file holds it,
  // else what fontconfig finds; null with the error naming the package when neither has it.
  static std::unique_ptr<FontFace> LoadSystem(const std::string& packagedFile, std::string& error);
  // The system font, found through fontconfig; null with a message naming the package to
  // install when it is missing. Loaded once.
  static FontFace* TrySystem(std::string& error);
  // The system font; without it the window system cannot draw a word, so it says why and ends
  // the process (exit code 1, "the display cannot start").
  static FontFace& System();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const Glyph& GlyphFor(char32_t codePoint);

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  int PixelSize() const { return pixelSize_; }
  int AverageWidth() { return GlyphFor(U'x').advance; }
  int MaxWidth() const { return maxWidth_; }

 private:
  struct FreeTypeHandles;
  FontFace(std::unique_ptr<FreeTypeHandles> handles, int pixelSize);
  // The face in the file at path at the system size, or null unless it is the system face.
  static std::unique_ptr<FontFace> LoadIfSystemFace(const std::string& path);
  bool IsSystemFace() const;
  Glyph Render(char32_t codePoint);

  std::unique_ptr<FreeTypeHandles> handles_;
  int pixelSize_;
  int ascent_ = 0;
  int descent_ = 0;
  int maxWidth_ = 0;
  // Latin-1 is looked up directly; that is nearly every glyph the system draws.
  std::array<std::unique_ptr<Glyph>, 256> latin_;
  std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace desk16
