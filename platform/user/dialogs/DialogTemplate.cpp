/*
 * Decodes a binary dialog template in one forward pass: Decode runs a cursor over the header, then
 * ReadItem once per control, so the order of the reads is the format itself. The cursor remembers
 * the first shortfall and from then on answers zeros and empty strings, which lets callers read on
 * and test for failure at a few points. A template that ends early is reported apart from a
 * control whose class is wrong.
 */
#include "platform/user/dialogs/DialogTemplate.h"

#include <cstring>

namespace desk16 {
namespace {

// Reads the little-endian fields of a template in order; the first read past the end marks the
// whole read as failed and every later read answers zero.
class TemplateCursor {
 public:
  TemplateCursor(const BYTE* data, size_t size) : data_(data), size_(size) {}

  bool Failed() const { return failed_; }
  size_t Offset() const { return at_; }

  BYTE Byte() {
    if (!Has(1)) {
      return 0;
    }
    return data_[at_++];
  }
  WORD Word() {
    if (!Has(2)) {
      return 0;
    }
    // Joining the bytes by shifts works at odd offsets and in either host byte order: 0x34 then
    // 0x12 gives 0x1234.
    WORD value = static_cast<WORD>(data_[at_] | (data_[at_ + 1] << 8));
    at_ += 2;
    return value;
  }
  DWORD DoubleWord() {
    // The low word needs its own statement: C++ does not fix the order in which arguments are
    // evaluated, so two reads inside one call could swap the halves.
    WORD low = Word();
    return MAKELONG(low, Word());
  }
  INT SignedWord() { return static_cast<INT>(Word()); }
  // A NUL-terminated string that ends within the template.
  std::string String() {
    if (failed_) {
      return {};
    }
    // The search covers only the bytes left, so even an empty string needs its NUL; at the very
    // end nothing is found and the read fails.
    const void* end = std::memchr(data_ + at_, '\0', size_ - at_);
    if (end == nullptr) {
      failed_ = true;
      return {};
    }
    size_t length = static_cast<size_t>(static_cast<const BYTE*>(end) - (data_ + at_));
    std::string text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length + 1;
    return text;
  }
  BYTE PeekByte() const { return !failed_ && at_ < size_ ? data_[at_] : 0; }
  void Skip(size_t count) { Has(count) ? static_cast<void>(at_ += count) : static_cast<void>(0); }

 private:
  bool Has(size_t count) {
    // at_ never passes size_, so this subtraction cannot wrap, while at_ + count could. A failed
    // check leaves at_ where it was.
    if (failed_ || size_ - at_ < count) {
      failed_ = true;
      return false;
    }
    return true;
  }

  const BYTE* data_;
  size_t size_;
  size_t at_ = 0;
  bool failed_ = false;
};

// The dialog and each control are placed alike: x, y, width, height.
template <typename Placed>
void ReadPlace(TemplateCursor& cursor, Placed& placed) {
  placed.x = cursor.SignedWord();
  placed.y = cursor.SignedWord();
  placed.width = cursor.SignedWord();
  placed.height = cursor.SignedWord();
}

bool ReadItem(TemplateCursor& cursor, DialogTemplate::Item& item, std::string& error) {
  ReadPlace(cursor, item);
  item.id = cursor.Word();
  item.style = cursor.DoubleWord();
  // A byte below 0x80 is the first character of a class name, so it is only peeked at and stays in
  // place for String. At the end the peek gives 0 and String then records the failure.
  if (cursor.PeekByte() >= 0x80) {
    BYTE classByte = cursor.Byte();
    item.className = DialogTemplate::SystemClassName(classByte);
    if (item.className.empty()) {
      error = "unknown control class byte " + std::to_string(classByte);
      return false;
    }
  } else {
    item.className = cursor.String();
  }
  item.text = cursor.String();
  // A length byte and that many bytes of extra data close each control; a length of 3 moves the
  // cursor 4 bytes in all.
  cursor.Skip(cursor.Byte());
  // A failed read leaves the class name empty too, so failure is ruled out first and Decode can
  // report the early end instead.
  if (!cursor.Failed() && item.className.empty()) {
    error = "a control without a class";
    return false;
  }
  return true;
}

}  // namespace

std::string DialogTemplate::SystemClassName(BYTE classByte) {
  switch (classByte) {
    case DIALOG_CLASS_BUTTON:
      return "BUTTON";
    case DIALOG_CLASS_EDIT:
      return "EDIT";
    case DIALOG_CLASS_STATIC:
      return "STATIC";
    case DIALOG_CLASS_LISTBOX:
      return "LISTBOX";
    case DIALOG_CLASS_SCROLLBAR:
      return "SCROLLBAR";
    case DIALOG_CLASS_COMBOBOX:
      return "COMBOBOX";
    default:
      return {};
  }
}

std::optional<DialogTemplate> DialogTemplate::Decode(const BYTE* data, size_t size,
                                                     std::string& error) {
  if (data == nullptr) {
    error = "no template";
    return std::nullopt;
  }
  TemplateCursor cursor(data, size);
  DialogTemplate decoded;
  decoded.style = cursor.DoubleWord();
  BYTE count = cursor.Byte();
  ReadPlace(cursor, decoded);
  decoded.menuName = cursor.String();
  decoded.className = cursor.String();
  decoded.caption = cursor.String();
  // The font fields exist only under this flag; reading them without it would consume the start of
  // the first control.
  if ((decoded.style & DS_SETFONT) != 0) {
    decoded.pointSize = cursor.Word();
    decoded.faceName = cursor.String();
  }
  decoded.items.resize(count);
  for (size_t index = 0; index < decoded.items.size() && !cursor.Failed(); ++index) {
    if (!ReadItem(cursor, decoded.items[index], error)) {
      error = "control " + std::to_string(index + 1) + ": " + error;
      return std::nullopt;
    }
  }
  // One test covers header and controls alike, since failure sticks. Bytes left over after the
  // last control are accepted.
  if (cursor.Failed()) {
    error = "the template ends early (" + std::to_string(size) + " bytes for " +
            std::to_string(count) + " controls)";
    return std::nullopt;
  }
  return decoded;
}

}  // namespace desk16
