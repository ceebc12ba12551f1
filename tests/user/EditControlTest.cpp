/*
 * Drives a single-line edit control with typed text, key chords, the mouse and messages, then
 * compares its text, selection, notifications and pixels. Offsets and limits count bytes, yet the
 * caret and the selection ends stay on character boundaries, which is why many cases use a
 * three-byte euro sign or invalid bytes. Input goes to the window with the focus, so an edit is
 * focused and its messages pumped before anything is typed.
 */
#include <set>
#include <string>
#include <vector>

#include "ControlTestSupport.h"
#include "platform/user/controls/EditControl.h"

namespace desk16 {
namespace {

constexpr UINT kEditId = 100;
const std::string kEuro = "\xE2\x82\xAC";

class EditControlTest : public ControlTest {
 protected:
  HWND MakeEdit(const char* text = "", RECT rect = RECT{10, 10, 210, 30}) {
    HWND edit = MakeControl("EDIT", WS_BORDER | ES_AUTOHSCROLL, rect, kEditId, text);
    SetFocus(edit);
    Pump();
    return edit;
  }
  // Steps are typed text, or a chord after "key:".
  void Run(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      // The prefix is four characters long, so "key:shift+left" presses the chord "shift+left".
      if (step.rfind("key:", 0) == 0) {
        Press(step.substr(4));
      } else {
        Type(step);
      }
    }
  }
  // EM_GETSEL packs the start in the low word and the end in the high word. The end is the offset
  // after the last selected byte, so equal values mean a bare caret.
  static std::pair<int, int> Selection(HWND edit) {
    auto packed = PackedValue(SendMessage(edit, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
  }
};

struct KeyCase {
  const char* name;
  const char* initial;
  std::vector<std::string> steps;
  std::string text;
  int selectionStart;
  int selectionEnd;
};

TEST_F(EditControlTest, KeySequencesLeaveTheTextAndSelectionExpected) {
  // Offsets are in bytes: "a", a euro sign and "b" take five, so two steps left go from 5 to 4 and
  // then to 1. In the last case, deleting x at offset 1 joins C5 and B2 into one two-byte
  // character. The caret would then lie inside it, so it moves on to 2.
  const KeyCase cases[] = {
      {"typing appends at the caret", "", {"abc"}, "abc", 3, 3},
      {"left then type inserts", "", {"ac", "key:left", "b"}, "abc", 2, 2},
      {"home and end", "", {"bc", "key:home", "a", "key:end", "d"}, "abcd", 4, 4},
      {"backspace removes one character", "", {"abc", "key:backspace"}, "ab", 2, 2},
      {"delete removes the one after", "", {"abc", "key:home", "key:delete"}, "bc", 0, 0},
      {"shift+left selects, typing replaces",
       "",
       {"abcd", "key:shift+left", "key:shift+left", "X"},
       "abX",
       3,
       3},
      {"shift+home selects to the start", "", {"abc", "key:shift+home"}, "abc", 0, 3},
      {"shift+end from home", "", {"abc", "key:home", "key:shift+end"}, "abc", 0, 3},
      {"right collapses a selection at its end",
       "",
       {"abc", "key:shift+home", "key:right"},
       "abc",
       3,
       3},
      {"left collapses a selection at its start",
       "",
       {"abc", "key:shift+left", "key:left"},
       "abc",
       2,
       2},
      {"backspace removes the selection",
       "",
       {"abcd", "key:shift+left", "key:shift+left", "key:backspace"},
       "ab",
       2,
       2},
      {"ctrl+left to the word start", "", {"one two", "key:ctrl+left"}, "one two", 4, 4},
      {"ctrl+left twice", "", {"one two", "key:ctrl+left", "key:ctrl+left"}, "one two", 0, 0},
      {"ctrl+right past the spaces",
       "",
       {"one  two", "key:home", "key:ctrl+right"},
       "one  two",
       5,
       5},
      {"ctrl+shift+right selects a word",
       "",
       {"one two", "key:home", "key:ctrl+shift+right"},
       "one two",
       0,
       4},
      {"a multi-byte character is one step",
       "",
       {"a" + kEuro + "b", "key:left", "key:left"},
       "a" + kEuro + "b",
       1,
       1},
      {"backspace takes the whole character", "", {"a" + kEuro, "key:backspace"}, "a", 1, 1},
      {"delete takes the whole character", "", {kEuro + "b", "key:home", "key:delete"}, "b", 0, 0},
      {"invalid bytes are kept and one step each",
       "",
       {"a\xFF\x80", "key:left"},
       "a\xFF\x80",
       2,
       2},
      {"a broken sequence is kept as its bytes", "", {"\xE2\x82z"}, "\xE2\x82z", 3, 3},
      {"control characters are not text", "", {"a\x01\x1B"}, "a", 1, 1},
      {"bytes joined by a delete are one character",
       "\xC5x\xB2",
       {"key:right", "key:delete"},
       "\xC5\xB2",
       2,
       2},
  };
  for (const KeyCase& keyCase : cases) {
    SCOPED_TRACE(keyCase.name);
    HWND edit = MakeEdit(keyCase.initial);
    Run(keyCase.steps);
    EXPECT_EQ(TextOf(edit), keyCase.text);
    EXPECT_EQ(Selection(edit), std::make_pair(keyCase.selectionStart, keyCase.selectionEnd));
    // The next case makes another edit with the same id and place, so this one has to go first.
    DestroyWindow(edit);
  }
}

TEST_F(EditControlTest, TypingPastTheLimitBeepsAndChangesNothing) {
  HWND edit = MakeEdit();
  // The limit counts bytes, not characters: after "abc" one byte is left, which takes "d" but not
  // a euro sign.
  SendMessage(edit, EM_LIMITTEXT, 4, 0);
  Type("abc");
  int beeps = display.Beeps();
  Type(kEuro);  // three bytes do not fit in the one left
  EXPECT_EQ(TextOf(edit), "abc");
  EXPECT_EQ(display.Beeps(), beeps + 1);
  Type("d");
  EXPECT_EQ(TextOf(edit), "abcd");
  Type("e");
  EXPECT_EQ(TextOf(edit), "abcd");
  // A selection makes room for what replaces it.
  Press("shift+left");
  // The selected "d" is counted as already gone, so the full edit still accepts one byte in its
  // place.
  Type("E");
  EXPECT_EQ(TextOf(edit), "abcE");
}

TEST_F(EditControlTest, ReplaceSelectionPutsInWhatFitsAndSetSelClampsToCharacters) {
  HWND edit = MakeEdit(("x" + kEuro + "y").c_str());
  // The euro sign covers bytes 1 to 3, so a start of 2 moves back to 1, and the end of 0xFFFF is
  // cut to the text's length, 5.
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 0xFFFF));  // 2 is inside the euro sign
  EXPECT_EQ(Selection(edit), std::make_pair(1, 5));
  SendMessage(edit, EM_LIMITTEXT, 5, 0);
  // Removing the selection leaves "x", so four bytes are free under the limit of 5. "ab" takes two
  // of them, and the three-byte euro sign is dropped whole rather than split.
  SendMessage(edit, EM_REPLACESEL, 0, PointerParameter(const_cast<char*>(("ab" + kEuro).c_str())));
  EXPECT_EQ(TextOf(edit), "xab");
  EXPECT_EQ(Selection(edit), std::make_pair(3, 3));
}

TEST_F(EditControlTest, TextMessagesAndChangeNotifications) {
  HWND edit = MakeEdit("start");
  log.Clear();
  SetWindowText(edit, "hello");
  EXPECT_EQ(GetWindowTextLength(edit), 5);
  char small[4];
  // The buffer holds three characters and the terminator, and the returned count leaves the
  // terminator out.
  EXPECT_EQ(GetWindowText(edit, small, sizeof small), 3);
  EXPECT_STREQ(small, "hel");
  Type("!");
  Press("left");  // moves only
  // One change comes from SetWindowText and one from the typed "!"; moving the caret reports
  // nothing.
  EXPECT_EQ(Notifications(kEditId), (std::vector<UINT>{EN_CHANGE, EN_CHANGE}));
  log.Clear();
  HWND other = MakeControl("EDIT", WS_BORDER, RECT{10, 40, 210, 60}, 101);
  SetFocus(other);
  Pump();
  EXPECT_EQ(Notifications(kEditId), (std::vector<UINT>{EN_KILLFOCUS}));
  EXPECT_EQ(Notifications(101), (std::vector<UINT>{EN_SETFOCUS}));
  // These flags tell a dialog to leave characters and arrow keys to the edit instead of using them
  // for navigation, and that its text can be selected with EM_SETSEL.
  EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0),
            DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditControlTest, ClipboardKeysCopyCutAndPaste) {
  const std::pair<const char*, const char*> copyKeys[] = {{"ctrl+insert", "shift+insert"},
                                                          {"ctrl+c", "ctrl+v"}};
  for (const auto& [copy, paste] : copyKeys) {
    SCOPED_TRACE(copy);
    HWND edit = MakeEdit("one two");
    Press("end");
    // From the end of "one two" this selects bytes 4 to 7, "two", which is then pasted in front of
    // the whole text.
    Press("shift+ctrl+left");
    Press(copy);
    Press("home");
    Press(paste);
    EXPECT_EQ(TextOf(edit), "twoone two");
    DestroyWindow(edit);
  }
  const char* cutKeys[] = {"shift+delete", "ctrl+x"};
  for (const char* cut : cutKeys) {
    SCOPED_TRACE(cut);
    HWND edit = MakeEdit("abc");
    Press("end");
    Press("shift+left");
    Press(cut);
    EXPECT_EQ(TextOf(edit), "ab");
    // The clipboard can be read only while open, and it must be closed again or the next cut could
    // not open it.
    ASSERT_TRUE(OpenClipboard(edit));
    EXPECT_STREQ(GetClipboardData(CF_TEXT), "c");
    CloseClipboard();
    DestroyWindow(edit);
  }
}

TEST_F(EditControlTest, PasteTakesOneLineAndTheClipboardBelongsToOneWindowAtATime) {
  HWND edit = MakeEdit();
  ASSERT_TRUE(OpenClipboard(parent));
  EXPECT_FALSE(OpenClipboard(edit));
  EmptyClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  SetClipboardData(CF_TEXT, "first\r\nsecond");
  CloseClipboard();
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // only while open
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  // The edit has one line, so the paste stops at the line break and "second" is left out.
  Press("shift+insert");
  EXPECT_EQ(TextOf(edit), "first");
}

TEST_F(EditControlTest, MouseSelectsByDragAndAWordByDoubleClick) {
  HWND edit = MakeEdit("alpha beta gamma");
  HDC dc = GetDC(edit);
  // Gives the x of the boundary after the first length bytes: the left margin plus the width of
  // that much text.
  auto xOf = [&](int length) {
    return static_cast<int16_t>(EditControl::kMargin +
                                LOWORD(GetTextExtent(dc, "alpha beta gamma", length)));
  };
  Drag(POINT{xOf(6), 8}, POINT{xOf(10), 8}, edit);
  EXPECT_EQ(Selection(edit), std::make_pair(6, 10));
  // One pixel past boundary 12 falls inside "gamma", which covers bytes 11 to 16. The double click
  // takes the whole word from any letter in it.
  DoubleClick(POINT{static_cast<int16_t>(xOf(12) + 1), 8}, edit);
  EXPECT_EQ(Selection(edit), std::make_pair(11, 16));
  Click(POINT{xOf(1), 8}, edit);
  EXPECT_EQ(Selection(edit), std::make_pair(1, 1));
  ReleaseDC(edit, dc);
}

TEST_F(EditControlTest, LongTextScrollsToKeepTheCaretInView) {
  HWND edit = MakeEdit("", RECT{10, 10, 60, 30});
  Type(std::string(40, 'w'));
  RECT client;
  GetClientRect(edit, &client);
  // Finds which character is shown at x by clicking there and reading the caret back. The click
  // moves the caret, so End or Home is pressed before measuring from a known scroll position.
  auto positionAt = [&](int x) {
    Click(POINT{static_cast<int16_t>(x), 8}, edit);
    return LOWORD(PackedValue(SendMessage(edit, EM_GETSEL, 0, 0)));
  };
  // With the caret at the end the start is scrolled out of view at the left.
  EXPECT_GT(positionAt(EditControl::kMargin), 20);
  Press("end");
  EXPECT_EQ(positionAt(client.right - EditControl::kMargin), 40);
  Press("home");
  EXPECT_EQ(positionAt(EditControl::kMargin), 0);
  EXPECT_LT(positionAt(client.right - EditControl::kMargin), 20);
}

TEST_F(EditControlTest, CaretBlinksOnlyWhileFocusedAndSelectionIsHighlighted) {
  HWND edit = MakeEdit("ab");
  Press("end");
  HDC dc = GetDC(edit);
  auto caretX = static_cast<int16_t>(EditControl::kMargin + LOWORD(GetTextExtent(dc, "ab", 2)));
  ReleaseDC(edit, dc);
  POINT caret{caretX, 9};
  uint32_t window = GetSysColor(COLOR_WINDOW);
  // The display's pixel has red in its high byte and a COLORREF has it in its low byte, so the
  // parts are repacked before comparing.
  auto pixel = [&] {
    uint32_t value = PixelAt(edit, caret);
    return RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
               static_cast<BYTE>(value));
  };
  EXPECT_NE(pixel(), window);
  display.Advance(EditControl::kBlinkMilliseconds);
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    DispatchMessage(&message);
  }
  EXPECT_EQ(pixel(), window);
  SetFocus(parent);
  Pump();
  // The caret was in its hidden phase when the focus left. One more interval would bring it back
  // if it were still blinking, so a background pixel here shows that it has stopped.
  display.Advance(EditControl::kBlinkMilliseconds);
  Pump();
  EXPECT_EQ(pixel(), window);

  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  Pump();
  POINT inside{static_cast<int16_t>(EditControl::kMargin + 1), 2};
  uint32_t highlight = GetSysColor(COLOR_HIGHLIGHT);
  uint32_t shown = PixelAt(edit, inside);
  EXPECT_EQ(
      RGB(static_cast<BYTE>(shown >> 16), static_cast<BYTE>(shown >> 8), static_cast<BYTE>(shown)),
      highlight);
}

TEST_F(EditControlTest, ADisabledEditShowsItsTextGrey) {
  HWND edit = MakeEdit("WWWW");
  RECT client;
  GetClientRect(edit, &client);
  // Collects each colour found in the client area, so the check does not depend on where the
  // glyphs fall.
  auto inks = [&] {
    std::set<COLORREF> seen;
    for (int16_t y = 0; y < client.bottom; ++y) {
      for (int16_t x = 0; x < client.right; ++x) {
        uint32_t value = PixelAt(edit, POINT{x, y});
        seen.insert(RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8),
                        static_cast<BYTE>(value)));
      }
    }
    return seen;
  };
  EXPECT_TRUE(inks().count(GetSysColor(COLOR_WINDOWTEXT)));
  EnableWindow(edit, FALSE);
  Pump();
  std::set<COLORREF> disabled = inks();
  EXPECT_TRUE(disabled.count(GetSysColor(COLOR_GRAYTEXT)));
  EXPECT_FALSE(disabled.count(GetSysColor(COLOR_WINDOWTEXT)));
}

}  // namespace
}  // namespace desk16
