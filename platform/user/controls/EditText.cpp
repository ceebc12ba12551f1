/*
 * Holds the text of an edit field and the selection in it, as byte offsets that are kept on
 * character boundaries. The anchor is the end that stays put and the caret the end that moves;
 * when they are equal there is no selection. Moves go through MoveTo, and insertions and deletions
 * end in Replace, which leaves an empty selection after the inserted text. Bytes that are not
 * valid UTF-8 count as characters of one byte, so any input can be stepped through and deleted.
 */
#include "platform/user/controls/EditText.h"

#include <algorithm>

#include "platform/kernel/Utf8Text.h"

namespace desk16 {

// The view points into text_ and is valid only until the text next changes.
std::string_view EditText::SelectedText() const {
  return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditText::SetLimit(size_t limit) {
  // Zero asks for the largest limit. Text already longer than the new limit is not cut.
  limit_ = limit == 0 || limit > kMaximumLimit ? kMaximumLimit : limit;
}

void EditText::SetText(std::string_view text) {
  text_.assign(text);
  caret_ = 0;
  anchor_ = 0;
}

void EditText::SetSelection(size_t anchor, size_t caret) {
  anchor_ = SnapToBoundary(anchor);
  caret_ = SnapToBoundary(caret);
}

void EditText::SelectWordAt(size_t position) {
  position = SnapToBoundary(position);
  // At the end of the text there is no character to judge by, so the last one is used. In "ab
  // cd", position 6 selects bytes 4 to 6 and position 2 the two spaces. Empty text gives an empty
  // selection.
  if (position == text_.size() && position > 0) {
    position = PreviousBoundary(position);
  }
  // A word is a run of characters of one kind: spaces or the rest.
  bool space = IsSpaceAt(position);
  size_t start = position;
  while (start > 0 && IsSpaceAt(PreviousBoundary(start)) == space) {
    start = PreviousBoundary(start);
  }
  size_t end = position;
  while (end < text_.size() && IsSpaceAt(end) == space) {
    end = NextBoundary(end);
  }
  anchor_ = start;
  caret_ = end;
}

void EditText::MoveTo(size_t position, Extend extend) {
  caret_ = SnapToBoundary(position);
  if (extend == Extend::Move) {
    anchor_ = caret_;
  }
}

void EditText::MoveLeft(Extend extend) {
  // Without Shift an arrow first collapses a selection to its near end.
  if (extend == Extend::Move && HasSelection()) {
    MoveTo(SelectionStart(), extend);
    return;
  }
  MoveTo(PreviousBoundary(caret_), extend);
}

void EditText::MoveRight(Extend extend) {
  if (extend == Extend::Move && HasSelection()) {
    MoveTo(SelectionEnd(), extend);
    return;
  }
  MoveTo(NextBoundary(caret_), extend);
}

// Skips spaces first and then the word before them: in "ab  cd" the caret goes from 6 to 4, and
// from 4 to 0.
void EditText::MoveWordLeft(Extend extend) {
  size_t position = caret_;
  while (position > 0 && IsSpaceAt(PreviousBoundary(position))) {
    position = PreviousBoundary(position);
  }
  while (position > 0 && !IsSpaceAt(PreviousBoundary(position))) {
    position = PreviousBoundary(position);
  }
  MoveTo(position, extend);
}

// The opposite order to moving left, so the caret lands on the start of the next word: in "ab
// cd", from 0 to 4.
void EditText::MoveWordRight(Extend extend) {
  size_t position = caret_;
  while (position < text_.size() && !IsSpaceAt(position)) {
    position = NextBoundary(position);
  }
  while (position < text_.size() && IsSpaceAt(position)) {
    position = NextBoundary(position);
  }
  MoveTo(position, extend);
}

EditResult EditText::Type(std::string_view characters) {
  // The selection is about to be replaced, so its bytes do not count against the limit. Typed
  // characters go in whole or not at all.
  size_t kept = text_.size() - (SelectionEnd() - SelectionStart());
  if (kept + characters.size() > limit_) {
    return EditResult::Refused;
  }
  if (characters.empty() && !HasSelection()) {
    return EditResult::Unchanged;
  }
  Replace(characters);
  return EditResult::Changed;
}

EditResult EditText::ReplaceSelection(std::string_view text) {
  size_t kept = text_.size() - (SelectionEnd() - SelectionStart());
  // The test avoids an unsigned wrap when the kept text is already over the limit. With limit 5,
  // "abc" and no selection, inserting "wxyz" has room for 2: "wx" goes in and the result is
  // Refused.
  size_t room = limit_ > kept ? limit_ - kept : 0;
  size_t length = Utf8Text::CutLength(text, room);
  if (length == 0 && !HasSelection()) {
    return text.empty() ? EditResult::Unchanged : EditResult::Refused;
  }
  Replace(text.substr(0, length));
  return length < text.size() ? EditResult::Refused : EditResult::Changed;
}

EditResult EditText::Backspace() {
  if (!HasSelection()) {
    if (caret_ == 0) {
      return EditResult::Unchanged;
    }
    // Selects the character before the caret, so that DeleteSelection can remove it like any other
    // selection.
    anchor_ = PreviousBoundary(caret_);
  }
  return DeleteSelection();
}

EditResult EditText::DeleteForward() {
  if (!HasSelection()) {
    if (caret_ == text_.size()) {
      return EditResult::Unchanged;
    }
    anchor_ = NextBoundary(caret_);
  }
  return DeleteSelection();
}

EditResult EditText::DeleteSelection() {
  if (!HasSelection()) {
    return EditResult::Unchanged;
  }
  Replace({});
  return EditResult::Changed;
}

size_t EditText::PreviousBoundary(size_t position) const {
  if (position == 0) {
    return 0;
  }
  // The character before position is a whole sequence ending exactly there, or a single byte.
  size_t earliest = position >= 4 ? position - 4 : 0;
  // Looks back at most 4 bytes, the longest UTF-8 sequence. In "aé" (3 bytes), position 3 finds
  // the 2-byte sequence at 1. The break at 0 keeps the unsigned index from wrapping.
  for (size_t start = position - 1; start + 1 > earliest; --start) {
    size_t length = Utf8Text::SequenceLength(text_, start);
    if (length > 1 && start + length == position) {
      return start;
    }
    if (start == 0) {
      break;
    }
  }
  return position - 1;
}

size_t EditText::NextBoundary(size_t position) const {
  if (position >= text_.size()) {
    return text_.size();
  }
  size_t length = Utf8Text::SequenceLength(text_, position);
  // At least one byte is always stepped over, so loops built on this end even on invalid bytes.
  return position + std::max<size_t>(length, 1);
}

// Counts characters from the start of the text, since a byte offset alone does not show where they
// begin. In "aé", 2 lies inside the second character and becomes 1; offsets past the end become
// the text size.
size_t EditText::SnapToBoundary(size_t position) const {
  position = std::min(position, text_.size());
  size_t start = 0;
  while (start < position) {
    size_t next = NextBoundary(start);
    if (next > position) {
      break;
    }
    start = next;
  }
  return start;
}

bool EditText::IsSpaceAt(size_t position) const {
  return position < text_.size() && (text_[position] == ' ' || text_[position] == '\t');
}

void EditText::Replace(std::string_view inserted) {
  size_t start = SelectionStart();
  text_.replace(start, SelectionEnd() - start, inserted);
  // Bytes that were not UTF-8 may now join their new neighbours into one character; the caret
  // goes to that character's end rather than into it.
  size_t caret = start + inserted.size();
  // Deleting the 'x' between the bytes C3 and A9 joins them into "é" with the caret at 1, inside
  // it; the snap gives 0, and the caret goes to 2.
  size_t characterStart = SnapToBoundary(caret);
  caret_ = characterStart == caret ? caret : NextBoundary(characterStart);
  anchor_ = caret_;
}

}  // namespace desk16
