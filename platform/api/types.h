// Basic types of the desk16 window system: integer widths, handles, points and rectangles.
#pragma once

#include <cstddef>
#include <cstdint>

// Plain integers and WPARAM are 16-bit, as the window system's are. LPARAM and LRESULT are
// pointer-wide so that messages can carry pointers; packed 32-bit values sit in their low half.
using BOOL = int16_t;
using INT = int16_t;
using UINT = uint16_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using WPARAM = uint16_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t;
using LPSTR = char*;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// A 16-bit handle. Each kind of object has its own handle type, so a menu handle cannot be
// passed where a window handle is expected; conversions between kinds are named functions.
template <typename Tag>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}  // NOLINT: 0 and nullptr mean "no object"
  constexpr explicit Handle(uint16_t value) : value_(value) {}

  constexpr uint16_t Value() const { return value_; }
  constexpr explicit operator bool() const { return value_ != 0; }
  friend constexpr bool operator==(Handle, Handle) = default;

 private:
  uint16_t value_ = 0;
};

using HWND = Handle<struct WindowHandleTag>;
using HMENU = Handle<struct MenuHandleTag>;
using HDC = Handle<struct DeviceContextHandleTag>;
using HGDIOBJ = Handle<struct GdiObjectHandleTag>;
using HBRUSH = Handle<struct BrushHandleTag>;
using HPEN = Handle<struct PenHandleTag>;
using HFONT = Handle<struct FontHandleTag>;
using HBITMAP = Handle<struct BitmapHandleTag>;
using HRGN = Handle<struct RegionHandleTag>;
using HINSTANCE = Handle<struct InstanceHandleTag>;
using HICON = Handle<struct IconHandleTag>;
using HCURSOR = Handle<struct CursorHandleTag>;

struct POINT {
  int16_t x = 0;
  int16_t y = 0;
};

struct RECT {
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
};

constexpr WORD LOWORD(DWORD value) {
  return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(DWORD value) {
  return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(WORD value) {
  return static_cast<BYTE>(value & 0xFF);
}
constexpr BYTE HIBYTE(WORD value) {
  return static_cast<BYTE>(value >> 8);
}
constexpr DWORD MAKELONG(WORD low, WORD high) {
  return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
// The packed 32-bit value a message parameter or result carries in its low half.
constexpr DWORD PackedValue(intptr_t value) {
  return static_cast<DWORD>(value);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(MAKELONG(low, high));
}
constexpr LRESULT MAKELRESULT(WORD low, WORD high) {
  return static_cast<LRESULT>(MAKELONG(low, high));
}

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
         (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color) {
  return static_cast<BYTE>(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color) {
  return static_cast<BYTE>((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color) {
  return static_cast<BYTE>((color >> 16) & 0xFF);
}
