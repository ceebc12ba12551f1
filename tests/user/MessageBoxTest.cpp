/*
 * Opens real message boxes and checks their buttons, focus, answers, size and place. MessageBox
 * does not return until the box is answered, so the checks and keys meant for an open box are
 * queued before the call. Order matters: a check has to come before the key that ends the box, and
 * it finds the box as the active window. Most of the keyboard behaviour is held in one table of
 * cases; the tests after it cover captions, icons, layout and closing.
 */
#include <algorithm>

#include "DialogTestSupport.h"
#include "platform/api/menu.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

// The buttons of the box that is active now, left to right, as "id:label".
std::vector<std::string> ButtonsShown() {
  // Must run while a box is up, which is why the callers queue it as a check.
  HWND box = GetActiveWindow();
  std::vector<std::pair<int, std::string>> found;
  // Tries each button id from IDOK to IDNO; GetDlgItem gives null for those the box does not have.
  for (INT id = IDOK; id <= IDNO; ++id) {
    if (HWND button = GetDlgItem(box, id)) {
      RECT rect;
      GetWindowRect(button, &rect);
      char label[32];
      GetWindowText(button, label, sizeof label);
      // The left edge goes first in the pair so that sorting gives the order on the screen. Id
      // order would differ: Yes, No, Cancel have the ids 6, 7 and 2.
      found.emplace_back(rect.left, std::to_string(id) + ":" + label);
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> labels;
  for (const auto& [left, label] : found) {
    labels.push_back(label);
  }
  return labels;
}

struct BoxCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  UINT flags;
  std::vector<std::string> buttons;
  // The id of the button that has the focus when the box opens, before any key.
  INT focused;
  std::vector<UINT> keys;  // the last one ends the box
  INT answer;
};

class MessageBoxKeysTest : public DialogTest, public ::testing::WithParamInterface<BoxCase> {};

// The first step looks at the box as it opened; the keys then work it, and the value MessageBox
// returns is the answer.
TEST_P(MessageBoxKeysTest, EachTypeShowsItsButtonsAndEachKeyItsAnswer) {
  const BoxCase& box = GetParam();
  FeedCheck([&box] {
    EXPECT_EQ(ButtonsShown(), box.buttons);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), box.focused);
  });
  for (UINT key : box.keys) {
    FeedKey(key);
  }
  // Queued last, so it is reached only if the keys failed to end the box. The quit then gets the
  // test out of the box instead of leaving it waiting for input.
  display.Feed([](InputSink&) {
    ADD_FAILURE() << "the box was still open when its input ran out";
    PostQuitMessage(0);
  });
  EXPECT_EQ(MessageBox(HWND(), "Text", "Caption", box.flags), box.answer);
}

// Where Esc has no answer, as with Yes and No, it must leave the box open for the next key. A
// letter answers whatever has the focus: A gives Abort although Ignore is focused. In the
// task-modal case the focus starts on Cancel, Tab wraps round to OK and Enter takes it.
INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxKeysTest,
    ::testing::Values(
        BoxCase{"OkEsc", MB_OK, {"1:OK"}, IDOK, {VK_ESCAPE}, IDOK},
        BoxCase{"OkCancelEnter", MB_OKCANCEL, {"1:OK", "2:Cancel"}, IDOK, {VK_RETURN}, IDOK},
        BoxCase{"OkCancelEsc", MB_OKCANCEL, {"1:OK", "2:Cancel"}, IDOK, {VK_ESCAPE}, IDCANCEL},
        BoxCase{"YesNoIgnoresEsc", MB_YESNO, {"6:&Yes", "7:&No"}, IDYES, {VK_ESCAPE, 'N'}, IDNO},
        BoxCase{
            "YesNoEnter", MB_YESNO | MB_ICONSTOP, {"6:&Yes", "7:&No"}, IDYES, {VK_RETURN}, IDYES},
        BoxCase{"YesNoCancelSecondDefault",
                MB_YESNOCANCEL | MB_DEFBUTTON2,
                {"6:&Yes", "7:&No", "2:Cancel"},
                IDNO,
                {VK_RETURN},
                IDNO},
        BoxCase{"YesNoCancelEsc",
                MB_YESNOCANCEL,
                {"6:&Yes", "7:&No", "2:Cancel"},
                IDYES,
                {VK_ESCAPE},
                IDCANCEL},
        BoxCase{"RetryCancelTabEnter",
                MB_RETRYCANCEL,
                {"4:&Retry", "2:Cancel"},
                IDRETRY,
                {VK_TAB, VK_RETURN},
                IDCANCEL},
        BoxCase{"AbortRetryIgnoreThirdDefault",
                MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
                {"3:&Abort", "4:&Retry", "5:&Ignore"},
                IDIGNORE,
                {'A'},
                IDABORT},
        BoxCase{"RetryCancelEsc",
                MB_RETRYCANCEL,
                {"4:&Retry", "2:Cancel"},
                IDRETRY,
                {VK_ESCAPE},
                IDCANCEL},
        BoxCase{"AbortRetryIgnoreIgnoresEsc",
                MB_ABORTRETRYIGNORE,
                {"3:&Abort", "4:&Retry", "5:&Ignore"},
                IDABORT,
                {VK_ESCAPE, 'R'},
                IDRETRY},
        BoxCase{"SystemModalIsAnyOtherBox",
                MB_YESNO | MB_SYSTEMMODAL | MB_ICONINFORMATION,
                {"6:&Yes", "7:&No"},
                IDYES,
                {VK_RETURN},
                IDYES},
        BoxCase{"TaskModalIsAnyOtherBox",
                MB_OKCANCEL | MB_TASKMODAL | MB_DEFBUTTON2,
                {"1:OK", "2:Cancel"},
                IDCANCEL,
                {VK_TAB, VK_RETURN},
                IDOK},
        BoxCase{"ADefaultBeyondTheButtonsIsTheFirst",
                MB_OK | MB_DEFBUTTON3,
                {"1:OK"},
                IDOK,
                {VK_RETURN},
                IDOK}),
    [](const auto& info) { return std::string(info.param.name); });

// With no other window on the screen, the box has neither an owner nor a neighbour to lean on. The
// null caption must become "Error".
TEST_F(DialogTest, AMessageBoxNeedsNoWindowNorCaptionAndBeepsWithItsIcon) {
  ASSERT_TRUE(WindowSystem::Current().tree->TopLevelWindows().empty());
  // Counted beforehand, so that the check inside the box sees just the beep made by opening it.
  int beeps = display.Beeps();
  FeedCheck([&] {
    HWND box = GetActiveWindow();
    char caption[16];
    GetWindowText(box, caption, sizeof caption);
    EXPECT_STREQ(caption, "Error");
    EXPECT_EQ(display.Beeps(), beeps + 1);
    RECT rect;
    GetWindowRect(box, &rect);
    // Halving odd sizes can shift the centre by a pixel, hence the tolerance of 1.
    EXPECT_LE(std::abs((rect.left + rect.right) / 2 - SystemMetrics::ScreenWidth() / 2), 1);
    EXPECT_LE(std::abs((rect.top + rect.bottom) / 2 - SystemMetrics::ScreenHeight() / 2), 1);
    // The exclamation icon is a yellow triangle.
    RECT icon;
    // The box's icon has the control id 0xFFFE, and its text, measured in the next test, has
    // 0xFFFF.
    GetWindowRect(GetDlgItem(box, 0xFFFE), &icon);
    int yellow = 0;
    for (int y = icon.top; y < icon.bottom; ++y) {
      for (int x = icon.left; x < icon.right; ++x) {
        yellow += PixelAt(x, y) == RGB(255, 255, 0) ? 1 : 0;
      }
    }
    // A loose lower bound: it shows a filled shape without fixing its exact outline.
    EXPECT_GT(yellow, 200);
  });
  FeedKey(VK_RETURN);
  EXPECT_EQ(MessageBox(HWND(), "Disk full", nullptr, MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_TRUE(WindowSystem::Current().tree->TopLevelWindows().empty());
}

TEST_F(DialogTest, AMessageBoxIsSizedToItsTextWrappedAndKeepsItsLines) {
  std::string longText(400, 'w');
  // Puts a space at 7, 15, 23 and so on, which makes 50 words of seven letters and gives the
  // wrapping places to break.
  for (size_t at = 7; at < longText.size(); at += 8) {
    longText[at] = ' ';
  }
  std::vector<RECT> boxes;
  auto measure = [&] {
    RECT text;
    GetWindowRect(GetDlgItem(GetActiveWindow(), 0xFFFF), &text);
    boxes.push_back(text);
  };
  for (const std::string& text : {std::string("One line"), std::string("Two\nlines"), longText}) {
    FeedCheck(measure);
    FeedKey(VK_RETURN);
    MessageBox(HWND(), text.c_str(), "Size", MB_OK);
  }
  ASSERT_EQ(boxes.size(), 3u);
  // The one-line box gives the height of a line, and the other two are judged against it.
  int lineHeight = boxes[0].bottom - boxes[0].top;
  EXPECT_GE(boxes[1].bottom - boxes[1].top, 2 * lineHeight);
  EXPECT_GT(boxes[2].bottom - boxes[2].top, 4 * lineHeight) << "long text wraps";
  // Text may take three quarters of the screen's width, with 4 pixels of slack; at 640 pixels that
  // is 480 + 4.
  EXPECT_LE(boxes[2].right - boxes[2].left, SystemMetrics::ScreenWidth() * 3 / 4 + 4);
  EXPECT_GT(boxes[1].right - boxes[1].left, 0);
}

TEST_F(DialogTest, AMessageBoxIsWideEnoughForItsCaptionButNoWiderThanTheScreen) {
  const std::string caption = "A caption much longer than the text below it";
  HDC dc = GetDC(HWND());
  // GetTextExtent packs the width into the low word and the height into the high word.
  int captionWidth = LOWORD(GetTextExtent(dc, caption.c_str(), static_cast<INT>(caption.size())));
  ReleaseDC(HWND(), dc);
  std::vector<int> widths;
  auto measure = [&widths] {
    RECT client;
    GetClientRect(GetActiveWindow(), &client);
    // A client rectangle starts at 0, so its right edge is its width.
    widths.push_back(client.right);
  };
  for (const std::string& each : {caption, std::string(200, 'W')}) {
    FeedCheck(measure);
    FeedKey(VK_RETURN);
    MessageBox(HWND(), "Short", each.c_str(), MB_OK);
  }
  ASSERT_EQ(widths.size(), 2u);
  // The centred caption clears the system menu box on the left.
  EXPECT_GE(widths[0], captionWidth + 2 * SystemMetrics::kCaptionButton);
  EXPECT_LE(widths[1], SystemMetrics::ScreenWidth());
}

TEST_F(DialogTest, AMessageBoxTooLargeForTheScreenIsCutToItKeepingItsButtonsOnIt) {
  std::string longWord(150, 'M');
  std::string manyLines;
  for (int line = 0; line < 60; ++line) {
    manyLines += "Line " + std::to_string(line) + "\n";
  }
  RECT screen{0, 0, static_cast<int16_t>(SystemMetrics::ScreenWidth()),
              static_cast<int16_t>(SystemMetrics::ScreenHeight())};
  // The right and bottom edges lie just outside a rectangle, so they may equal the screen's size.
  auto onScreen = [&screen](HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
           rect.bottom <= screen.bottom;
  };
  // The first text is too wide, with a word of 150 letters that has no space to break at; the
  // second is too tall, with 60 lines.
  for (const std::string& text : {longWord + " end", manyLines}) {
    FeedCheck([&onScreen] {
      HWND box = GetActiveWindow();
      EXPECT_TRUE(onScreen(box));
      EXPECT_TRUE(onScreen(GetDlgItem(box, IDOK)));
      EXPECT_TRUE(onScreen(GetDlgItem(box, IDCANCEL)));
    });
    FeedKey(VK_ESCAPE);
    EXPECT_EQ(MessageBox(HWND(), text.c_str(), "Large", MB_OKCANCEL | MB_ICONSTOP), IDCANCEL);
  }
}

// Only a box that Esc answers can be closed; the others grey Close on their system menu.
TEST_F(DialogTest, AMessageBoxWithoutCancelCannotBeClosed) {
  struct Row {
    UINT flags;
    bool closes;
    INT answer;
  };
  for (const Row& row : {Row{MB_OK, true, IDOK}, Row{MB_RETRYCANCEL, true, IDCANCEL},
                         Row{MB_YESNO, false, IDNO}, Row{MB_ABORTRETRYIGNORE, false, IDIGNORE}}) {
    SCOPED_TRACE(row.flags);
    UINT closeState = 0;
    // Opens the system menu first, so that the state of Close is read as the user would see it.
    FeedKey(VK_SPACE, {VK_MENU});
    FeedCheck([&closeState] {
      closeState = GetMenuState(GetSystemMenu(GetActiveWindow(), FALSE), SC_CLOSE, MF_BYCOMMAND);
    });
    // The two Escs leave the system menu, first its drop-down and then its lit box. Alt+F4 then
    // tries to close the message box itself.
    FeedKey(VK_ESCAPE);
    FeedKey(VK_ESCAPE);
    FeedKey(VK_F4, {VK_MENU});
    if (!row.closes) {
      // A box that cannot be closed is still open here and needs a real answer. Had Alt+F4 closed
      // it, the result would not match the answer for this letter.
      FeedKey(row.flags == MB_YESNO ? 'N' : 'I');
    }
    EXPECT_EQ(MessageBox(HWND(), "Text", "Close", row.flags), row.answer);
    EXPECT_EQ((closeState & MF_GRAYED) != 0, !row.closes);
  }
}

// No input is queued, because the call has to return 0 at once without opening a box that would
// wait for a key.
TEST_F(DialogTest, AMessageBoxOfAnUnknownTypeIsNotMade) {
  EXPECT_EQ(MessageBox(HWND(), "Text", "Caption", 0x000E), 0);
  EXPECT_TRUE(WindowSystem::Current().tree->TopLevelWindows().empty());
}

}  // namespace
}  // namespace desk16
