// Random edits of a single-line edit's text: the caret and the anchor always stand at the start
// of a character within the text, typing never passes the limit, and what an edit does not touch
// keeps its bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/user/controls/EditText.h"

namespace {

using desk16::EditResult;
using desk16::EditText;
using desk16::Extend;

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

void CheckPositions(const EditText& text) {
  Check(text.Caret() <= text.Text().size() && text.Anchor() <= text.Text().size());
  Check(text.SnapToBoundary(text.Caret()) == text.Caret());
  Check(text.SnapToBoundary(text.Anchor()) == text.Anchor());
}

// Typing replaces the selection and nothing else, or changes nothing at all.
void TypeAndCheck(EditText& text, const std::string& typed) {
  std::string before = text.Text();
  size_t start = text.SelectionStart();
  size_t end = text.SelectionEnd();
  EditResult result = text.Type(typed);
  if (result == EditResult::Refused) {
    Check(text.Text() == before);
    return;
  }
  Check(text.Text() == before.substr(0, start) + typed + before.substr(end));
  Check(text.Text().size() <= std::max(text.Limit(), before.size()));
}

void Apply(EditText& text, std::uint8_t operation, std::uint8_t argument) {
  Extend extend = (argument & 1) != 0 ? Extend::Select : Extend::Move;
  switch (operation % 12) {
    case 0:
      text.MoveLeft(extend);
      break;
    case 1:
      text.MoveRight(extend);
      break;
    case 2:
      text.MoveWordLeft(extend);
      break;
    case 3:
      text.MoveWordRight(extend);
      break;
    case 4:
      text.MoveTo(argument, extend);
      break;
    case 5:
      text.SetSelection(argument / 16, argument % 16);
      break;
    case 6:
      text.Backspace();
      break;
    case 7:
      text.DeleteForward();
      break;
    case 8:
      text.SelectWordAt(argument);
      break;
    case 9:
      text.SetLimit(argument % 40);
      break;
    case 10:
      text.ReplaceSelection(std::string(argument % 5, static_cast<char>(argument)));
      break;
    default:
      TypeAndCheck(text, std::string(1, static_cast<char>(argument)));
      break;
  }
}

}  // namespace

// Input: pairs of bytes, an operation and its argument; the text starts as a mix of ASCII, a
// multi-byte character, spaces and bytes that are not UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EditText text;
  text.SetText("ab \xE2\x82\xAC c\xFF\x80 d");
  for (std::size_t index = 0; index + 1 < size; index += 2) {
    Apply(text, data[index], data[index + 1]);
    CheckPositions(text);
  }
  return 0;
}
