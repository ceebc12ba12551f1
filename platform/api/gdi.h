// Graphics services: device contexts, drawing objects, raster operations, the system font and
// text, and the system colours.
//
// Handle kinds. Every drawing object has a handle of its own kind (HBRUSH, HPEN, HFONT, HBITMAP);
// HGDIOBJ is the kind-neutral handle that GetStockObject answers and DeleteObject accepts. All
// kinds share one 16-bit value space, so the named conversions below only relabel the value:
// ToBrush(GetStockObject(WHITE_BRUSH)) is the white brush, and a conversion to the wrong kind
// yields a handle that every call refuses (the object behind it is not of that kind).
// SelectObject is overloaded per kind and answers the previous object of the same kind.
//
// Coordinates are logical: (0,0) is the device context's origin, which the window manager places
// at a window's corner. Right and bottom edges of rectangles are exclusive.
#pragma once

#include "platform/api/types.h"

// Stock objects.
inline constexpr INT WHITE_BRUSH = 0;
inline constexpr INT LTGRAY_BRUSH = 1;
inline constexpr INT GRAY_BRUSH = 2;
inline constexpr INT DKGRAY_BRUSH = 3;
inline constexpr INT BLACK_BRUSH = 4;
inline constexpr INT NULL_BRUSH = 5;
inline constexpr INT HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr INT WHITE_PEN = 6;
inline constexpr INT BLACK_PEN = 7;
inline constexpr INT NULL_PEN = 8;
inline constexpr INT SYSTEM_FONT = 13;

// Ternary raster operations: the high word is the boolean function's index over P, S and D.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATPAINT = 0x00FB0A09;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes.
inline constexpr INT TRANSPARENT = 1;
inline constexpr INT OPAQUE = 2;

// Pen styles.
inline constexpr INT PS_SOLID = 0;
inline constexpr INT PS_DASH = 1;
inline constexpr INT PS_DOT = 2;
inline constexpr INT PS_DASHDOT = 3;
inline constexpr INT PS_DASHDOTDOT = 4;
inline constexpr INT PS_NULL = 5;
inline constexpr INT PS_INSIDEFRAME = 6;

// Hatch styles.
inline constexpr INT HS_HORIZONTAL = 0;
inline constexpr INT HS_VERTICAL = 1;
inline constexpr INT HS_FDIAGONAL = 2;
inline constexpr INT HS_BDIAGONAL = 3;
inline constexpr INT HS_CROSS = 4;
inline constexpr INT HS_DIAGCROSS = 5;

// DrawText formats.
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
// Lines break at the spaces before a word that would cross the right edge, and spaces that end
// a line take no room; a word wider than the whole rectangle is not cut and makes its line wider.
// LF and CR LF always break a line unless DT_SINGLELINE.
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
// With DT_TABSTOP the high byte is the number of average characters per tab stop (default 8),
// so it cannot be combined with the flags that live there.
inline constexpr UINT DT_TABSTOP = 0x0080;
inline constexpr UINT DT_NOCLIP = 0x0100;
// The system font has no external leading, so this changes nothing with it.
inline constexpr UINT DT_EXTERNALLEADING = 0x0200;
// Draws nothing; right becomes left plus the widest line and bottom top plus the height of all
// lines, so the rectangle shrinks to short text and grows only for a word wider than it.
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;
// Measure and draw with the system font whatever font the context holds.
inline constexpr UINT DT_INTERNAL = 0x1000;

// System colour indexes.
inline constexpr INT COLOR_SCROLLBAR = 0;
inline constexpr INT COLOR_BACKGROUND = 1;
inline constexpr INT COLOR_ACTIVECAPTION = 2;
inline constexpr INT COLOR_INACTIVECAPTION = 3;
inline constexpr INT COLOR_MENU = 4;
inline constexpr INT COLOR_WINDOW = 5;
inline constexpr INT COLOR_WINDOWFRAME = 6;
inline constexpr INT COLOR_MENUTEXT = 7;
inline constexpr INT COLOR_WINDOWTEXT = 8;
inline constexpr INT COLOR_CAPTIONTEXT = 9;
inline constexpr INT COLOR_ACTIVEBORDER = 10;
inline constexpr INT COLOR_INACTIVEBORDER = 11;
inline constexpr INT COLOR_APPWORKSPACE = 12;
inline constexpr INT COLOR_HIGHLIGHT = 13;
inline constexpr INT COLOR_HIGHLIGHTTEXT = 14;
inline constexpr INT COLOR_BTNFACE = 15;
inline constexpr INT COLOR_BTNSHADOW = 16;
inline constexpr INT COLOR_GRAYTEXT = 17;
inline constexpr INT COLOR_BTNTEXT = 18;
inline constexpr INT COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr INT COLOR_BTNHIGHLIGHT = 20;
inline constexpr INT COLOR_COUNT = 21;

// What GetPixel answers for a point outside the clip region or the surface.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct TEXTMETRIC {
  INT tmHeight = 0;
  INT tmAscent = 0;
  INT tmDescent = 0;
  INT tmInternalLeading = 0;
  INT tmExternalLeading = 0;
  INT tmAveCharWidth = 0;
  INT tmMaxCharWidth = 0;
  INT tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmFirstChar = 0;
  BYTE tmLastChar = 0;
  BYTE tmDefaultChar = 0;
  BYTE tmBreakChar = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
  INT tmOverhang = 0;
  INT tmDigitizedAspectX = 0;
  INT tmDigitizedAspectY = 0;
};

struct BITMAP {
  INT bmType = 0;
  INT bmWidth = 0;
  INT bmHeight = 0;
  INT bmWidthBytes = 0;
  BYTE bmPlanes = 0;
  BYTE bmBitsPixel = 0;
  void* bmBits = nullptr;
};

// Named conversions between handle kinds (see the top of this file).
constexpr HBRUSH ToBrush(HGDIOBJ object) {
  return HBRUSH(object.Value());
}
constexpr HPEN ToPen(HGDIOBJ object) {
  return HPEN(object.Value());
}
constexpr HFONT ToFont(HGDIOBJ object) {
  return HFONT(object.Value());
}
constexpr HBITMAP ToBitmap(HGDIOBJ object) {
  return HBITMAP(object.Value());
}
constexpr HGDIOBJ ToObject(HBRUSH brush) {
  return HGDIOBJ(brush.Value());
}
constexpr HGDIOBJ ToObject(HPEN pen) {
  return HGDIOBJ(pen.Value());
}
constexpr HGDIOBJ ToObject(HFONT font) {
  return HGDIOBJ(font.Value());
}
constexpr HGDIOBJ ToObject(HBITMAP bitmap) {
  return HGDIOBJ(bitmap.Value());
}

// Device contexts. CreateDC knows the driver "DISPLAY" only (in any case), a context on the
// whole screen.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
// A memory context whose surface is a 1x1 monochrome bitmap until a bitmap is selected.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// Saves the selected objects (a memory context's bitmap too), colours, modes and positions;
// answers the new depth of the saved-state stack, or 0 on failure.
INT SaveDC(HDC hdc);
// A positive level restores that saved state; a negative one counts back from the newest.
BOOL RestoreDC(HDC hdc, INT savedLevel);

// Objects.
HGDIOBJ GetStockObject(INT object);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(INT hatchStyle, COLORREF color);
// Copies the top-left 8x8 pixels, so the bitmap may be deleted while the brush lives on.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HPEN CreatePen(INT style, INT width, COLORREF color);
// bits holds the rows top to bottom, each padded to a multiple of 16 bits; null leaves the
// bitmap black. Only one plane of 1 bit (monochrome) or of 24 or 32 bits (colour) is accepted,
// and at most 4096 x 4096 pixels.
HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, const void* bits);
// The pixels in CreateBitmap's packed form (colour bitmaps as 32 bits a pixel), whole rows
// only; both answer the bytes copied.
LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits);
// Colour for a context on the screen, else the format of the bitmap selected into hdc.
HBITMAP CreateCompatibleBitmap(HDC hdc, INT width, INT height);
HBRUSH SelectObject(HDC hdc, HBRUSH brush);
HPEN SelectObject(HDC hdc, HPEN pen);
HFONT SelectObject(HDC hdc, HFONT font);
// Only into a memory context, and only one context at a time.
HBITMAP SelectObject(HDC hdc, HBITMAP bitmap);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Refuses stock objects and objects selected into a context (in its current or a saved state).
BOOL DeleteObject(HGDIOBJ object);
inline BOOL DeleteObject(HBRUSH brush) {
  return DeleteObject(ToObject(brush));
}
inline BOOL DeleteObject(HPEN pen) {
  return DeleteObject(ToObject(pen));
}
inline BOOL DeleteObject(HFONT font) {
  return DeleteObject(ToObject(font));
}
inline BOOL DeleteObject(HBITMAP bitmap) {
  return DeleteObject(ToObject(bitmap));
}
// A brush takes the brush origin of the context it is next selected into. Stock objects refuse.
BOOL UnrealizeObject(HBRUSH brush);
// Fills a BITMAP (bmBits stays null); answers the bytes written, 0 for anything but a bitmap.
INT GetObject(HBITMAP bitmap, INT size, void* buffer);
// The brush origin is in surface (screen) coordinates; answers the previous one packed x, y.
DWORD SetBrushOrg(HDC hdc, INT x, INT y);
DWORD GetBrushOrg(HDC hdc);

// Colours and modes; each Set answers the previous value.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
INT SetBkMode(HDC hdc, INT mode);
INT GetBkMode(HDC hdc);

// Drawing.
BOOL PatBlt(HDC hdc, INT x, INT y, INT width, INT height, DWORD rop);
BOOL BitBlt(HDC destination, INT x, INT y, INT width, INT height, HDC source, INT sourceX,
            INT sourceY, DWORD rop);
INT FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
INT FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rect);
BOOL Rectangle(HDC hdc, INT left, INT top, INT right, INT bottom);
// Answers the previous current position packed x, y.
DWORD MoveTo(HDC hdc, INT x, INT y);
// Draws from the current position up to, not including, (x, y), which becomes current.
BOOL LineTo(HDC hdc, INT x, INT y);
COLORREF SetPixel(HDC hdc, INT x, INT y, COLORREF color);
COLORREF GetPixel(HDC hdc, INT x, INT y);

// Text. Strings are UTF-8; count is in bytes, -1 for a NUL-terminated string.
BOOL TextOut(HDC hdc, INT x, INT y, LPCSTR text, INT count);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC hdc, LPCSTR text, INT count);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
// Answers the height of the text. Without DT_NOPREFIX "&x" shows x underlined and "&&" one "&".
// DT_VCENTER and DT_BOTTOM apply to DT_SINGLELINE only.
INT DrawText(HDC hdc, LPCSTR text, INT count, RECT* rect, UINT format);

// System colours. The defaults are the 16-colour "Windows Default" scheme.
COLORREF GetSysColor(INT index);
void SetSysColors(INT count, const INT* indexes, const COLORREF* colors);
// A stock-like solid brush of the system colour, following SetSysColors; never delete it.
HBRUSH GetSysColorBrush(INT index);
