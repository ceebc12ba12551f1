// The text of a single-line edit and its selection, in bytes of UTF-8. Every position the caret
// or the anchor takes is the start of a character, so no edit ever splits one; bytes that are not
// UTF-8 count as one character each and are kept as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desk16 {

// Whether a caret move drags the selection with it (Shift held) or collapses it.
enum class Extend { Move, Select };
enum class EditResult { Changed, Unchanged, Refused };

class EditText {
 public:
  // Positions travel in 16-bit message words.
  static constexpr size_t kMaximumLimit = 0xFFFE;
  static constexpr size_t kDefaultLimit = 30000;

  const std::string& Text() const { return text_; }
  size_t Caret() const { return caret_; }
  size_t Anchor() const { return anchor_; }
  size_t SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  size_t SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
  bool HasSelection() const { return anchor_ != caret_; }
  std::string_view SelectedText() const;

  size_t Limit() const { return limit_; }
  // 0 means as much as positions can count.
  void SetLimit(size_t limit);

  // Takes the text whole, whatever the limit; the caret goes to its start.
  void SetText(std::string_view text);
  // Both ends are clamped to the text and moved back to the start of the character they fall in.
  void SetSelection(size_t anchor, size_t caret);
  void SelectWordAt(size_t position);

  void MoveTo(size_t position, Extend extend);
  void MoveLeft(Extend extend);
  void MoveRight(Extend extend);
  void MoveWordLeft(Extend extend);
  void MoveWordRight(Extend extend);
  void MoveHome(Extend extend) { MoveTo(0, extend); }
  void MoveEnd(Extend extend) { MoveTo(text_.size(), extend); }

  // Typing: replaces the selection with characters, or changes nothing when the result would
  // pass the limit.
  EditResult Type(std::string_view characters);
  // Pasting and EM_REPLACESEL: puts in as much of text as the limit leaves room for, cut on a
  // character boundary; Refused when something had to be left out.
  EditResult ReplaceSelection(std::string_view text);
  EditResult Backspace();
  EditResult DeleteForward();
  // Removes the selection; Unchanged when there is none.
  EditResult DeleteSelection();

  size_t PreviousBoundary(size_t position) const;
  size_t NextBoundary(size_t position) const;
  size_t SnapToBoundary(size_t position) const;

 private:
  bool IsSpaceAt(size_t position) const;
  void Replace(std::string_view inserted);

  std::string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
  size_t limit_ = kDefaultLimit;
};

}  // namespace desk16
