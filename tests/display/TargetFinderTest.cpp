// Where a named target is found on a window system of the test's own: a label stands for the
// edit after it, a hidden or disabled control is refused, and a click lands on the part of the
// target that shows, at its centre when that shows.

#include "platform/display/named/TargetFinder.h"

#include "tests/user/UserTestSupport.h"

namespace desk16 {
namespace {

class TargetFinderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_ = MakeTopLevel("Form");
    Control("STATIC", "&Name:", RECT{10, 10, 60, 30});
    edit_ = Control("EDIT", "", RECT{70, 10, 200, 30});
    ok_ = Control("BUTTON", "OK", RECT{10, 50, 110, 80});
    Control("BUTTON", "Hidden", RECT{10, 90, 110, 120}, 0);
    Control("BUTTON", "Off", RECT{120, 90, 220, 120}, WS_VISIBLE | WS_DISABLED);
    Pump();
  }

  HWND Control(const char* className, const char* text, RECT rect, DWORD style = WS_VISIBLE) {
    return CreateWindow(className, text, WS_CHILD | style, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, form_,
                        ChildIdMenu(++lastId_), HINSTANCE(), nullptr);
  }

  static TargetName Named(const char* text) { return TargetName{ShownName{text, std::nullopt}}; }

  // Where a click on the target lands, or the message that refuses it.
  std::string Click(const char* text, bool needsEnabled = true) const {
    WindowCatalog catalog = WindowCatalog::Take();
    TargetFinder finder(catalog);
    try {
      POINT point = finder.PointOn(finder.Find(Named(text)), needsEnabled);
      return std::to_string(point.x) + "," + std::to_string(point.y) + " " +
             (WindowFromPoint(point) == ok_ ? "on OK" : "");
    } catch (const TargetError& error) {
      return error.what();
    }
  }

  RECT ScreenRectOf(HWND window) const {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
  }

  HWND form_;
  HWND edit_;
  HWND ok_;
  UINT lastId_ = 0;
};

TEST_F(TargetFinderTest, ALabelStandsForTheEditAfterIt) {
  WindowCatalog catalog = WindowCatalog::Take();
  FoundTarget found = TargetFinder(catalog).Find(Named("Name:"));
  EXPECT_EQ(catalog.At(found.window).handle, edit_);
  EXPECT_EQ(found.description, "edit \"Name:\" in \"Form\"");
}

TEST_F(TargetFinderTest, HiddenAndDisabledControlsAreRefusedWhereAClickNeedsThem) {
  EXPECT_EQ(Click("Hidden"), "button \"Hidden\" in \"Form\" is hidden");
  EXPECT_EQ(Click("Off"), "button \"Off\" in \"Form\" is disabled");
  EXPECT_NE(Click("Off", false).find(','), std::string::npos) << "a move needs no enabled window";
  EnableWindow(form_, FALSE);
  EXPECT_EQ(Click("OK"), "button \"OK\" in \"Form\" is disabled (window \"Form\" is disabled)");
}

TEST_F(TargetFinderTest, AClickLandsOnThePartThatShowsAtItsCentreWhenItShows) {
  RECT ok = ScreenRectOf(ok_);
  POINT centre{static_cast<int16_t>((ok.left + ok.right - 1) / 2),
               static_cast<int16_t>((ok.top + ok.bottom - 1) / 2)};
  EXPECT_EQ(Click("OK"), std::to_string(centre.x) + "," + std::to_string(centre.y) + " on OK");
  // A window over the left half and the centre: the click goes to the right part that shows.
  HWND cover =
      CreateWindow("Recorder", "Cover", WS_POPUP | WS_VISIBLE, ok.left - 5, ok.top - 5,
                   (ok.right - ok.left) * 2 / 3 + 5, 60, HWND(), HMENU(), HINSTANCE(), nullptr);
  Pump();
  WindowCatalog catalog = WindowCatalog::Take();
  TargetFinder finder(catalog);
  POINT partly = finder.PointOn(finder.Find(Named("OK")), true);
  EXPECT_EQ(WindowFromPoint(partly), ok_);
  EXPECT_GE(partly.x, ScreenRectOf(cover).right) << "on the part right of the cover";
  MoveWindow(cover, ok.left - 5, ok.top - 5, ok.right - ok.left + 10, 60, TRUE);
  Pump();
  EXPECT_EQ(Click("OK"), "button \"OK\" in \"Form\" is covered by window \"Cover\"");
}

TEST_F(TargetFinderTest, TwoShownControlsOfOneNameAreAmbiguous) {
  Control("BUTTON", "OK", RECT{120, 50, 220, 80});
  EXPECT_EQ(Click("OK"),
            "\"OK\" is ambiguous: it names button \"OK\" in \"Form\", button \"OK\" in \"Form\" "
            "(say which with NAME in CONTAINER)");
}

}  // namespace
}  // namespace desk16
