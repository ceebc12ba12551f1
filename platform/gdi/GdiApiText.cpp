// TextOut, GetTextExtent, GetTextMetrics and DrawText with the font selected into a context.
#include <cstring>
#include <string_view>

#include "platform/api/gdi.h"
#include "platform/gdi/DeviceContextTable.h"
#include "platform/gdi/ObjectTable.h"
#include "platform/gdi/RectMath.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextPainter.h"

using desk16::DeviceContext;
using desk16::FindDeviceContext;
using desk16::FontFace;
using desk16::TextLayout;

namespace {

// The context's font face; a context whose font is gone draws with the system font.
FontFace& FaceOf(const DeviceContext& context) {
  desk16::Font* font = desk16::ObjectTable::Current().FindFont(context.State().font);
  return font != nullptr ? font->Face() : FontFace::System();
}

std::string_view TextOf(LPCSTR text, INT count) {
  if (text == nullptr) {
    return {};
  }
  // A negative count means the text ends at its zero byte. Otherwise exactly count bytes are
  // taken, zero bytes included, so the caller must have that many readable.
  return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(count));
}

// The logical top of the first line: vertical placement applies to a single line only.
int FirstLineTop(const RECT& rect, UINT format, int lineHeight) {
  if (!(format & DT_SINGLELINE)) {
    return rect.top;
  }
  if (format & DT_BOTTOM) {
    return rect.bottom - lineHeight;
  }
  if (format & DT_VCENTER) {
    return rect.top + (desk16::Height(rect) - lineHeight) / 2;
  }
  return rect.top;
}

int LineLeft(const RECT& rect, UINT format, int lineWidth) {
  // DT_CENTER wins over DT_RIGHT. A line wider than the rectangle sticks out on both sides: 120
  // pixels centred in 0 to 100 starts at -10.
  if (format & DT_CENTER) {
    return rect.left + (desk16::Width(rect) - lineWidth) / 2;
  }
  if (format & DT_RIGHT) {
    return rect.right - lineWidth;
  }
  return rect.left;
}

}  // namespace

BOOL TextOut(HDC hdc, INT x, INT y, LPCSTR text, INT count) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr || text == nullptr) {
    return FALSE;
  }
  FontFace& face = FaceOf(*context);
  // DT_NOPREFIX keeps an ampersand as an ordinary character, and DT_SINGLELINE keeps the text on
  // one line.
  TextLayout layout(face, TextOf(text, count), DT_SINGLELINE | DT_NOPREFIX, 0);
  // There is no rectangle to respect here, so the whole target surface is offered and only the
  // context's own clipping cuts it down.
  desk16::Region clip = context->ClipSurfaceRect(context->Target().Bounds());
  desk16::TextPainter painter(*context, face, clip);
  for (const desk16::TextLine& line : layout.Lines()) {
    painter.DrawLine(line, x, y);
  }
  return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, INT count) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr) {
    return 0;
  }
  FontFace& face = FaceOf(*context);
  // The layout uses the same flags as TextOut, so the measured width belongs to the text as
  // TextOut draws it. Null text is measured as empty.
  TextLayout layout(face, TextOf(text, count), DT_SINGLELINE | DT_NOPREFIX, 0);
  // The width goes in the low word and the height in the high one, each cut to 16 bits: 50 wide
  // and 16 high gives 0x00100032.
  return MAKELONG(static_cast<WORD>(layout.Width()), static_cast<WORD>(face.Height()));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr || metrics == nullptr) {
    return FALSE;
  }
  FontFace& face = FaceOf(*context);
  *metrics = TEXTMETRIC{};
  metrics->tmHeight = static_cast<INT>(face.Height());
  metrics->tmAscent = static_cast<INT>(face.Ascent());
  metrics->tmDescent = static_cast<INT>(face.Descent());
  // Internal leading is the part of the cell height beyond the nominal size: a height of 16 at
  // pixel size 13 gives 3.
  metrics->tmInternalLeading = static_cast<INT>(face.Height() - face.PixelSize());
  metrics->tmAveCharWidth = static_cast<INT>(face.AverageWidth());
  metrics->tmMaxCharWidth = static_cast<INT>(face.MaxWidth());
  // From here on the values are fixed and do not depend on the selected font.
  metrics->tmWeight = 700;
  metrics->tmFirstChar = 0x20;
  metrics->tmLastChar = 0xFF;
  metrics->tmDefaultChar = '?';
  metrics->tmBreakChar = ' ';
  metrics->tmPitchAndFamily = 0x21;  // variable pitch, FF_SWISS
  metrics->tmDigitizedAspectX = 96;
  metrics->tmDigitizedAspectY = 96;
  return TRUE;
}

INT DrawText(HDC hdc, LPCSTR text, INT count, RECT* rect, UINT format) {
  DeviceContext* context = FindDeviceContext(hdc);
  if (context == nullptr || rect == nullptr) {
    return 0;
  }
  // Decisions in this function use the effective flags, while the layout is given the caller's
  // original format.
  UINT flags = TextLayout::EffectiveFormat(format);
  // DT_INTERNAL measures and draws with the system font whatever font the context has selected.
  FontFace& face = (flags & DT_INTERNAL) ? FontFace::System() : FaceOf(*context);
  TextLayout layout(face, TextOf(text, count), format, desk16::Width(*rect));
  int height = layout.Height();
  // Measuring only: the top left corner stays, right and bottom move to fit the text, and nothing
  // is drawn.
  if (flags & DT_CALCRECT) {
    *rect =
        desk16::MakeRect(rect->left, rect->top, rect->left + layout.Width(), rect->top + height);
    return static_cast<INT>(height);
  }
  // DT_NOCLIP lifts only the limit of the rectangle; the context's own clipping still applies.
  desk16::Region clip = (flags & DT_NOCLIP) ? context->ClipSurfaceRect(context->Target().Bounds())
                                            : context->Clip(*rect);
  desk16::TextPainter painter(*context, face, clip);
  int y = FirstLineTop(*rect, flags, face.Height());
  for (const desk16::TextLine& line : layout.Lines()) {
    // Each line is placed by its own width, so centred or right-aligned lines start at different
    // columns.
    painter.DrawLine(line, LineLeft(*rect, flags, line.width), y);
    y += face.Height();
  }
  // This is the height of the laid out text, not the bottom of the last line within the rectangle.
  return static_cast<INT>(height);
}
