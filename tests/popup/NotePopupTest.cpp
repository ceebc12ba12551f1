// The note in process: what its constructor prepares before any window exists, the class it
// registers, the client rectangle it asks for, and the drawing objects it gives back. What it
// looks like and how it answers presses is shown end to end (tests/e2e/NoteProbeTest.cpp).

#include <cstring>
#include <memory>
#include <string>

#include "platform/gdi/ObjectTable.h"
#include "popup/NotePopup.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace desk16 {
namespace {

// The note's drawing objects, which only a derived class sees.
class OpenNote : public NotePopup {
 public:
  using NotePopup::NotePopup;
  HBITMAP Bitmap() const { return PatternBitmap; }
  HBRUSH Brush() const { return ShadowBrush; }
};

// Returns the width in the low word and the height in the high word, as GetTextExtent does. The
// font is a stock object and is not deleted; only the device context made for the measurement is.
DWORD SystemFontExtent(const std::string& text) {
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  SelectObject(dc, ToFont(GetStockObject(SYSTEM_FONT)));
  DWORD extent = GetTextExtent(dc, text.c_str(), static_cast<INT>(text.size()));
  DeleteDC(dc);
  return extent;
}

// A run of one character exactly width pixels wide in the system font, or "" if none is.
std::string TextOfWidth(int width) {
  // Tries the printable ASCII characters except the blank. For a width of 100, a character 10
  // pixels wide gives a run of ten, while one of 8 is passed over because 100 is not a multiple of
  // it.
  for (char letter = '!'; letter <= '~'; ++letter) {
    int one = LOWORD(SystemFontExtent(std::string(1, letter)));
    if (one > 0 && width % one == 0) {
      std::string text(static_cast<size_t>(width / one), letter);
      // The whole run is measured again, since a string need not be as wide as the sum of its
      // characters.
      if (LOWORD(SystemFontExtent(text)) == width) {
        return text;
      }
    }
  }
  return "";
}

class NotePopupTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    parent_ = std::make_unique<WindowObject>(nullptr, "Parent");
    // The style has to be set before Create, which makes the window from these attributes.
    parent_->Attributes().style |= WS_VISIBLE;
    ASSERT_TRUE(parent_->Create());
  }
  void TearDown() override {
    // The parent goes first, while what the base fixture set up is still there for its
    // destruction.
    parent_.reset();
    FrameworkTest::TearDown();
  }

  std::unique_ptr<WindowObject> parent_;
};

TEST_F(NotePopupTest, AHundredPixelTextAtTenTenMakesABoxOf148) {
  // WM_USER is 1024, so this is the first message number after it.
  EXPECT_EQ(WM_CLOSEPOPUP, 1025u);
  std::string text = TextOfWidth(100);
  ASSERT_FALSE(text.empty()) << "no run of one character is 100 pixels wide";
  int lineHeight = HIWORD(SystemFontExtent(text));

  // Create is not called in this test, so every number below was worked out by the constructor.
  OpenNote note(parent_.get(), 10, 10, text.c_str());

  const RECT& measured = note.GetTextRect();
  // The measured rectangle is 10 pixels wider than the text, 100 + 10 = 110, and exactly one line
  // high. The window adds 38 in both directions, which gives the width 110 + 38 = 148. Comparing
  // vectors prints all four edges when one is wrong.
  EXPECT_EQ((std::vector<int>{measured.left, measured.top, measured.right, measured.bottom}),
            (std::vector<int>{0, 0, 110, lineHeight}));
  const CreationAttributes& attributes = note.Attributes();
  EXPECT_EQ(attributes.x, 10);
  EXPECT_EQ(attributes.y, 10);
  EXPECT_EQ(attributes.width, 148);
  EXPECT_EQ(attributes.height, lineHeight + 38);
  // WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, and nothing else.
  EXPECT_EQ(attributes.style, 0x50CF0000u);
  EXPECT_EQ(attributes.exStyle, 0u);
  EXPECT_EQ(attributes.childId, 0u);
  EXPECT_EQ(attributes.title, "");
  EXPECT_TRUE(note.IsKeyboardHandler());
  EXPECT_STREQ(note.GetNoteText(), text.c_str());
}

TEST_F(NotePopupTest, TheShadowIsAOnePixelCheckerboardStartingWithASetPixel) {
  OpenNote note(parent_.get(), 10, 10, "a");
  BITMAP shape;
  ASSERT_EQ(GetObject(note.Bitmap(), sizeof shape, &shape), static_cast<INT>(sizeof shape));
  EXPECT_EQ(shape.bmWidth, 8);
  EXPECT_EQ(shape.bmHeight, 8);
  EXPECT_EQ(shape.bmBitsPixel, 1);
  // Eight pixels of one bit fill one byte, but the rows of a bitmap are padded to 16 bits. Eight
  // rows of two bytes make the 16 bytes read below.
  EXPECT_EQ(shape.bmWidthBytes, 2);
  BYTE bits[16] = {};
  ASSERT_EQ(GetBitmapBits(note.Bitmap(), sizeof bits, bits), 16);
  // 0xAA is 10101010 and 0x55 is 01010101 in binary, and the highest bit is the leftmost pixel, so
  // the first row begins with a set pixel and each next row is shifted by one. The zeros between
  // them are the padding.
  const BYTE expected[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                             0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  EXPECT_EQ(std::memcmp(bits, expected, sizeof bits), 0);
  EXPECT_NE(ObjectTable::Current().FindBrush(note.Brush()), nullptr);
}

TEST_F(NotePopupTest, TheClassIsSpopupWithThePlatformsSettingsAndTheWindowBackground) {
  auto note = std::make_unique<NotePopup>(parent_.get(), 10, 10, "a");
  // Registering is enough to query the class; no window of the note is created.
  ASSERT_TRUE(note->Register());
  WNDCLASS settings;
  ASSERT_TRUE(GetClassInfo(HINSTANCE(), "SPOPUP", &settings));
  EXPECT_EQ(settings.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(settings.cbClsExtra, 0);
  EXPECT_EQ(settings.cbWndExtra, 0);
  EXPECT_EQ(settings.hIcon, LoadIcon(HINSTANCE(), IDI_APPLICATION));
  EXPECT_EQ(settings.hCursor, LoadCursor(HINSTANCE(), IDC_ARROW));
  EXPECT_EQ(settings.lpszMenuName, nullptr);
  // A class background may be a system colour number plus one in place of a real brush:
  // COLOR_WINDOW is 5, so this is 6.
  EXPECT_EQ(settings.hbrBackground, HBRUSH(6));
}

TEST_F(NotePopupTest, TheClientRectangleIsInsetOneAndSeventeenWhateverWParamSays) {
  // The parent takes over ownership of the note, and the plain pointer is only for use while the
  // parent keeps it.
  auto* note = static_cast<NotePopup*>(
      parent_->AdoptChild(std::make_unique<NotePopup>(parent_.get(), 10, 10, "a")));
  ASSERT_TRUE(note->Create());
  for (WPARAM validRects : {WPARAM(FALSE), WPARAM(TRUE)}) {
    // Filled in anew each round because the message overwrites it. The left and top edges move in
    // by 1, to 21 and 31, and the right and bottom by 17: 220 - 17 = 203 and 130 - 17 = 113.
    RECT proposed{20, 30, 220, 130};
    SendMessage(note->Handle(), WM_NCCALCSIZE, validRects, PointerParameter(&proposed));
    EXPECT_EQ((std::vector<int>{proposed.left, proposed.top, proposed.right, proposed.bottom}),
              (std::vector<int>{21, 31, 203, 113}))
        << "wParam " << validRects;
  }
}

TEST_F(NotePopupTest, DestroyingTheNoteReleasesItsBitmapAndBrush) {
  auto note = std::make_unique<OpenNote>(parent_.get(), 10, 10, "a");
  // The handles are copied out now because the note cannot be asked for them once it is gone.
  HBITMAP bitmap = note->Bitmap();
  HBRUSH brush = note->Brush();
  // Without this check, a bitmap that never existed would look like one that was released.
  ASSERT_NE(ObjectTable::Current().FindBitmap(bitmap), nullptr);
  note.reset();
  EXPECT_EQ(ObjectTable::Current().FindBitmap(bitmap), nullptr);
  EXPECT_EQ(ObjectTable::Current().FindBrush(brush), nullptr);
}

}  // namespace
}  // namespace desk16
