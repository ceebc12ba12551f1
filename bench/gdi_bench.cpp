// Graphics speed: full-screen PatBlt against the memory-bandwidth floor, a wrapped paragraph
// through DrawText, and the glyph cache's hit path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/GdiPlatform.h"
#include "platform/gdi/Screen.h"

namespace {

// Times one drawing operation per benchmark and reports pixels or bytes per second, except for the
// bare glyph lookup. The drawing benchmarks and the two floors first make a local GdiPlatform,
// which must outlive the device contexts and brushes used under it. The floors write straight into
// the screen surface, while the others go through a screen DC. Setup and cleanup stay outside the
// timed loops, and the damage that drawing leaves is taken once, after the loop.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Eight rows of two bytes: monochrome bitmap rows are padded to 16 bits, so the second byte of
// each pair is filler. 0xAA is 10101010 and 0x55 is 01010101, so neighbouring rows are shifted by
// one pixel.
constexpr unsigned char kCheckerboard[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                           0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};

// The floor: writing every pixel of the same surface once.
void BM_FillScreenWithStdFill(benchmark::State& state) {
  desk16::GdiPlatform platform(desk16::ScreenSize{kWidth, kHeight});
  desk16::Surface& screen = desk16::Screen();
  uint32_t pixel = 0;
  for (auto _ : state) {
    // Runs over 640 * 480 = 307,200 pixels from row 0 in one go, which needs rows that follow each
    // other without a gap. The colour changes with each pass.
    std::fill(screen.Row(0), screen.Row(0) + kWidth * kHeight, ++pixel & 0xFFFFFF);
    benchmark::DoNotOptimize(screen.Row(0));
    // Makes the compiler treat the pixels as read, so the fill can't be dropped as a dead store.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FillScreenWithStdFill);

// The floor for operations that read the destination: one read and one write of every pixel.
void BM_AndScreenWithStdTransform(benchmark::State& state) {
  desk16::GdiPlatform platform(desk16::ScreenSize{kWidth, kHeight});
  desk16::Surface& screen = desk16::Screen();
  uint32_t* pixels = screen.Row(0);
  uint32_t mask = 0xFFFFFF;
  for (auto _ : state) {
    std::transform(pixels, pixels + kWidth * kHeight, pixels,
                   [mask](uint32_t pixel) { return pixel & mask; });
    benchmark::DoNotOptimize(pixels);
    benchmark::ClobberMemory();
    // Alternates the mask between 0xFFFFFF and 0xFEFEFE, so it is not a constant the compiler
    // could fold away.
    mask ^= 0x010101;
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_AndScreenWithStdTransform);

// The caller keeps ownership of the brush and must have a GdiPlatform alive.
void RunPatBlt(benchmark::State& state, HBRUSH brush, DWORD rop) {
  HDC hdc = desk16::CreateScreenDC();
  HBRUSH previous = SelectObject(hdc, brush);
  for (auto _ : state) {
    PatBlt(hdc, 0, 0, kWidth, kHeight, rop);
    benchmark::ClobberMemory();
  }
  desk16::TakeScreenDamage();
  // The old brush goes back before the DC is deleted, so the caller's brush is no longer selected
  // when it is deleted.
  SelectObject(hdc, previous);
  DeleteDC(hdc);
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_PatBltPatCopySolid(benchmark::State& state) {
  desk16::GdiPlatform platform(desk16::ScreenSize{kWidth, kHeight});
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 128));
  RunPatBlt(state, brush, PATCOPY);
  DeleteObject(brush);
}
BENCHMARK(BM_PatBltPatCopySolid);

void BM_PatBltShadowCheckerboard(benchmark::State& state) {
  desk16::GdiPlatform platform(desk16::ScreenSize{kWidth, kHeight});
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, kCheckerboard);
  HBRUSH brush = CreatePatternBrush(bitmap);
  // A pattern brush doesn't need its bitmap once created, so the bitmap can go before the brush is
  // used.
  DeleteObject(bitmap);
  RunPatBlt(state, brush, 0x00A000C9);
  DeleteObject(brush);
}
BENCHMARK(BM_PatBltShadowCheckerboard);

std::string Paragraph() {
  std::string text;
  const char* words[] = {"window", "menu", "of", "the", "recent", "files", "list", "a", "note"};
  // One round of the nine words with their spaces is 44 characters: 22 rounds give 968, and the
  // next six words end at exactly 1000. The resize matters only if the words change.
  for (int i = 0; text.size() < 1000; ++i) {
    text += words[i % 9];
    text += ' ';
  }
  text.resize(1000);
  return text;
}

// One 200-character line, as TextOut draws it onto a screen wide enough to hold all of it.
void BM_TextOutLine200(benchmark::State& state) {
  desk16::GdiPlatform platform(desk16::ScreenSize{1800, 480});
  std::string text = Paragraph().substr(0, 200);
  HDC hdc = desk16::CreateScreenDC();
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextOut(hdc, 4, 200, text.c_str(), static_cast<INT>(text.size())));
  }
  desk16::TakeScreenDamage();
  DeleteDC(hdc);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TextOutLine200);

void BM_DrawTextWrappedParagraph(benchmark::State& state) {
  desk16::GdiPlatform platform;
  std::string text = Paragraph();
  HDC hdc = desk16::CreateScreenDC();
  for (auto _ : state) {
    RECT rect{10, 10, 410, 470};
    benchmark::DoNotOptimize(DrawText(hdc, text.c_str(), -1, &rect, DT_WORDBREAK | DT_NOPREFIX));
  }
  desk16::TakeScreenDamage();
  DeleteDC(hdc);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DrawTextWrappedParagraph);

void BM_DrawTextCalcRectParagraph(benchmark::State& state) {
  desk16::GdiPlatform platform;
  std::string text = Paragraph();
  HDC hdc = desk16::CreateScreenDC();
  for (auto _ : state) {
    // Set afresh on each pass because DT_CALCRECT writes the measured size back into it. The width
    // of 400 matches the drawn paragraph's, and nothing is painted, so there is no damage to take.
    RECT rect{0, 0, 400, 0};
    benchmark::DoNotOptimize(
        DrawText(hdc, text.c_str(), -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX));
  }
  DeleteDC(hdc);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DrawTextCalcRectParagraph);

void BM_GlyphLookup(benchmark::State& state) {
  const desk16::FontFace& face = desk16::FontFace::System();
  // The same character every time, so only the first lookup can find its glyph not yet prepared.
  char32_t codePoint = U'e';
  for (auto _ : state) {
    benchmark::DoNotOptimize(face.GlyphFor(codePoint).advance);
  }
}
BENCHMARK(BM_GlyphLookup);

}  // namespace

BENCHMARK_MAIN();
