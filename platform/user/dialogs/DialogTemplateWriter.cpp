/*
 * Builds a dialog template as a growing byte vector, in the field order DialogTemplate::Decode
 * reads. The constructor writes the whole header with a count of zero; a successful Add appends
 * one control and raises that count in place, so Bytes gives a complete template between calls.
 */
#include "platform/user/dialogs/DialogTemplateWriter.h"

namespace desk16 {

DialogTemplateWriter::DialogTemplateWriter(DWORD style, RECT rect, std::string_view caption,
                                           std::string_view menu) {
  // No font fields are written, so the flag must go, or a reader would take the following bytes
  // for a point size and face name.
  DoubleWord(style & ~DS_SETFONT);
  bytes_.push_back(0);
  Rect(rect);
  String(menu);
  String("");
  String(caption);
}

void DialogTemplateWriter::Word(WORD value) {
  bytes_.push_back(LOBYTE(value));
  bytes_.push_back(HIBYTE(value));
}

void DialogTemplateWriter::DoubleWord(DWORD value) {
  Word(LOWORD(value));
  Word(HIWORD(value));
}

void DialogTemplateWriter::String(std::string_view text) {
  // A string ends at its first NUL, as the reader will see it.
  std::string_view kept = text.substr(0, text.find('\0'));
  bytes_.insert(bytes_.end(), kept.begin(), kept.end());
  bytes_.push_back(0);
}

void DialogTemplateWriter::Rect(const RECT& rect) {
  Word(static_cast<WORD>(rect.left));
  Word(static_cast<WORD>(rect.top));
  // The template stores sizes, not far edges: left 10 and right 50 are written as 10 and 40.
  Word(static_cast<WORD>(rect.right - rect.left));
  Word(static_cast<WORD>(rect.bottom - rect.top));
}

bool DialogTemplateWriter::StartItem(UINT id, DWORD style, RECT rect) {
  // Tested before anything is written, because the count byte would wrap from 255 to 0.
  if (bytes_[kCountOffset] == kMaximumItems) {
    return false;
  }
  ++bytes_[kCountOffset];
  Rect(rect);
  Word(id);
  DoubleWord(style);
  return true;
}

bool DialogTemplateWriter::Add(BYTE classByte, UINT id, DWORD style, RECT rect,
                               std::string_view text) {
  if (!StartItem(id, style, rect)) {
    return false;
  }
  bytes_.push_back(classByte);
  String(text);
  bytes_.push_back(0);
  return true;
}

bool DialogTemplateWriter::Add(std::string_view className, UINT id, DWORD style, RECT rect,
                               std::string_view text) {
  if (!StartItem(id, style, rect)) {
    return false;
  }
  String(className);
  String(text);
  bytes_.push_back(0);
  return true;
}

}  // namespace desk16
