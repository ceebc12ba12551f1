/*
 * Checks menu drawing by reading pixels and damage rectangles. Some tests paint a drop-down's
 * items into a memory bitmap and look for system colours in a row, or compare it with text drawn
 * directly by DrawText. Others drive a real window: they queue keys and inspection callbacks
 * first, and Run then delivers them in that order, so each callback sees the screen as the keys
 * before it left it. The expected positions come from the same layout measuring that the painter
 * is given.
 */
#include "../gdi/GdiTestSupport.h"
#include "MenuFixture.h"

#include "platform/api/menu.h"
#include "platform/user/menus/DropDownLayout.h"
#include "platform/user/menus/DropDownPainter.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"

namespace desk16 {
namespace {

// One drop-down's items painted alone into a memory bitmap of its size.
class PaintedDropDown {
 public:
  // The members are initialised in the order they are declared, and the canvas needs the measured
  // width, so layout_ must stay declared before canvas_. The handle must name a live menu because
  // the result of FromHandle is dereferenced at once. Only the first 60 pixel rows exist, so a
  // menu painted here must fit in that height.
  explicit PaintedDropDown(HMENU menu)
      : menu_(*Menu::FromHandle(menu)), layout_(Measure(menu_)), canvas_(layout_.Width(), 60) {
    for (size_t position = 0; position < menu_.Count(); ++position) {
      DropDownPainter::PaintItem(canvas_.hdc, menu_, layout_, position, -1);
    }
  }
  COLORREF At(int x, int y) const { return GetPixel(canvas_.hdc, x, y); }
  const RECT& Row(size_t position) const { return layout_.Item(position); }
  int Width() const { return layout_.Width(); }
  // Whether a pixel of colour lies in the rectangle.
  bool Holds(const RECT& area, COLORREF colour) const {
    // Right and bottom are exclusive, as in any RECT, so an empty rectangle holds no colour.
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (At(x, y) == colour) {
          return true;
        }
      }
    }
    return false;
  }
  HDC Dc() const { return canvas_.hdc; }

 private:
  // Static because it runs in the initialiser list, before layout_ exists. The screen's device
  // context is borrowed only for measuring text and is released before the layout is returned.
  static DropDownLayout Measure(const Menu& menu) {
    HDC dc = GetDC(HWND());
    DropDownLayout layout = DropDownLayout::Measure(menu, dc);
    ReleaseDC(HWND(), dc);
    return layout;
  }

  // Held by reference, so the menu must outlive this object.
  const Menu& menu_;
  DropDownLayout layout_;
  MemoryCanvas canvas_;
};

// Identifiers count up from 1 in list order, and a separator uses one up as well: in {Open,
// separator} they get 1 and 2.
HMENU MenuOf(std::vector<std::pair<UINT, const char*>> items) {
  HMENU menu = CreatePopupMenu();
  UINT id = 1;
  for (const auto& [flags, label] : items) {
    AppendMenu(menu, flags, id++, label);
  }
  return menu;
}

// A row of a drop-down as the user must see it: text written as it is, no prefix taken.
void DrawPlainly(const MemoryCanvas& canvas, const RECT& row, RECT text, const char* written,
                 UINT alignment) {
  // The whole row is filled first, since the text is drawn with a transparent background and its
  // rectangle may be narrower than the row.
  FillRect(canvas.hdc, &row, GetSysColorBrush(COLOR_MENU));
  SetBkMode(canvas.hdc, TRANSPARENT);
  SetTextColor(canvas.hdc, GetSysColor(COLOR_MENUTEXT));
  DrawText(canvas.hdc, written, -1, &text, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

TEST_F(MenuTest, TheLitTitleAndTheSelectedItemAreDrawnInTheHighlightColours) {
  HWND window = MakeMenuWindow();
  HMENU file = GetSubMenu(GetMenu(window), 0);
  std::vector<COLORREF> seen;
  auto look = [&] {
    HDC screen = GetDC(HWND());
    for (size_t position : {0, 1}) {
      RECT title = TitleOnScreen(window, position);
      // One pixel in from the title's corner is meant to hit its background rather than a letter.
      seen.push_back(GetPixel(screen, title.left + 1, title.top + 1));
    }
    // DropDownOrigin answers a zero point when nothing is open, so x serves as the test for an
    // open drop-down. One opened at x 0 would be taken for closed.
    if (DropDownOrigin(0).x != 0) {
      for (size_t position : {0, 1}) {
        POINT item = Item(file, 0, position)();
        seen.push_back(GetPixel(screen, DropDownOrigin(0).x + 2, item.y));
      }
    }
    ReleaseDC(HWND(), screen);
  };
  // Nothing happens until Run. The first look adds four colours (File, Edit, New, Open). Two
  // Escapes then close the drop-down and leave the bar, so the second look adds only the two
  // titles, six colours in all.
  FeedKeys({{VK_MENU, 'F'}});
  FeedAction(look);
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  FeedAction(look);
  Run();
  COLORREF lit = GetSysColor(COLOR_HIGHLIGHT);
  COLORREF plain = GetSysColor(COLOR_MENU);
  EXPECT_EQ(seen, (std::vector<COLORREF>{lit, plain, lit, plain, plain, plain}))
      << "File lit with its first item, then the bar plain again";
}

TEST_F(MenuTest, MovingTheSelectionRepaintsTheTwoItemsAndNothingElse) {
  HWND window = MakeMenuWindow();
  HMENU file = GetSubMenu(GetMenu(window), 0);
  std::vector<RECT> damage;
  RECT twoRows{};
  // Alt+F opens File with New selected and Down moves to Open, so the damage read next belongs to
  // that single move.
  FeedKeys({{VK_MENU, 'F'}, {VK_DOWN}});
  FeedAction([&] {
    damage = display.LastDamage();
    HDC dc = GetDC(HWND());
    DropDownLayout layout = DropDownLayout::Measure(*Menu::FromHandle(file), dc);
    ReleaseDC(HWND(), dc);
    POINT origin = DropDownOrigin(0);
    // Rows are measured from inside the drop-down's border, while damage is in screen coordinates;
    // the shift is therefore the window's corner plus the border on both axes.
    twoRows = Offset(BoundingBox(layout.Item(0), layout.Item(1)), origin.x + SystemMetrics::kBorder,
                     origin.y + SystemMetrics::kBorder);
  });
  FeedKeys({{VK_ESCAPE}, {VK_ESCAPE}});
  Run();
  ASSERT_FALSE(damage.empty());
  RECT repainted = damage.front();
  for (const RECT& rect : damage) {
    repainted = BoundingBox(repainted, rect);
  }
  // Equality checks both directions: a larger box means something else was repainted, a smaller
  // one that a row was missed.
  EXPECT_TRUE(SameRect(repainted, twoRows))
      << "repainted " << repainted.left << "," << repainted.top << "," << repainted.right << ","
      << repainted.bottom << "; the rows of New and Open lie at " << twoRows.left << ","
      << twoRows.top << "," << twoRows.right << "," << twoRows.bottom;
}

TEST_F(MenuTest, AnAmpersandPairIsOneAmpersandAndOnlyTheMnemonicIsUnderlined) {
  PaintedDropDown painted(MenuOf({{MF_STRING, "&1 R&&D.pas"}}));
  // What the user must see: "1 R&D.pas" written plainly, and the underline under the 1.
  MemoryCanvas plain(painted.Width(), 60);
  RECT row = painted.Row(0);
  RECT text = row;
  text.left += SystemMetrics::kMenuCheckMark;
  DrawPlainly(plain, row, text, "1 R&D.pas", DT_LEFT);
  // DT_CALCRECT draws nothing and only sizes the rectangle, which gives the width of the 1 that
  // bounds the underline.
  RECT one = MakeRect(0, 0, 0, 0);
  DrawText(plain.hdc, "1", -1, &one, DT_CALCRECT | DT_SINGLELINE);
  int differing = 0;
  for (int y = row.top; y < row.bottom; ++y) {
    for (int x = row.left; x < row.right; ++x) {
      // The two bitmaps may differ only in the columns from text.left up to, but not including,
      // text.left plus the width of the 1. A second ampersand or a shifted letter would differ
      // outside them.
      if (painted.At(x, y) != GetPixel(plain.hdc, x, y)) {
        ++differing;
        EXPECT_GE(x, text.left) << "at " << x << "," << y;
        EXPECT_LT(x, text.left + Width(one)) << "only the 1 is underlined, at " << x << "," << y;
      }
    }
  }
  // Without this count, a menu with no underline at all would pass the loop above.
  EXPECT_GT(differing, 0) << "the 1 is underlined";
}

TEST_F(MenuTest, GreyedAndDisabledItemsAreDrawnInTheGrayTextColour) {
  PaintedDropDown painted(MenuOf({{MF_STRING | MF_GRAYED, "&Print"},
                                  {MF_STRING | MF_DISABLED, "&Print"},
                                  {MF_STRING, "&Print"}}));
  for (size_t position : {0, 1}) {
    EXPECT_TRUE(painted.Holds(painted.Row(position), GetSysColor(COLOR_GRAYTEXT))) << position;
    EXPECT_FALSE(painted.Holds(painted.Row(position), GetSysColor(COLOR_MENUTEXT))) << position;
  }
  // The enabled row is the counterpart: it shows that this search does find the menu text colour
  // when it is there.
  EXPECT_TRUE(painted.Holds(painted.Row(2), GetSysColor(COLOR_MENUTEXT)));
}

TEST_F(MenuTest, TheCheckMarkIsDrawnInTheLeftMargin) {
  PaintedDropDown painted(MenuOf({{MF_STRING | MF_CHECKED, "&Wrap"}, {MF_STRING, "&Wrap"}}));
  auto margin = [&](size_t position) {
    RECT row = painted.Row(position);
    row.right = row.left + SystemMetrics::kMenuCheckMark;
    return row;
  };
  EXPECT_TRUE(painted.Holds(margin(0), GetSysColor(COLOR_MENUTEXT)));
  EXPECT_FALSE(painted.Holds(margin(1), GetSysColor(COLOR_MENUTEXT)));
  // The low word of the result is the width of the check mark, the same width as the margin
  // searched above.
  EXPECT_EQ(GetMenuCheckMarkDimensions() & 0xFFFF, SystemMetrics::kMenuCheckMark);
}

TEST_F(MenuTest, ASeparatorIsALineAndANestedDropDownsItemEndsInAnArrow) {
  HMENU menu = MenuOf({{MF_STRING, "&Open"}, {MF_SEPARATOR, nullptr}});
  // Added apart from MenuOf, which numbers its items itself, while a popup item must carry its
  // drop-down's handle in the identifier argument.
  AppendMenu(menu, MF_POPUP, PopupMenuId(CreatePopupMenu()), "&Recent");
  PaintedDropDown painted(menu);
  COLORREF ink = GetSysColor(COLOR_MENUTEXT);
  RECT line = painted.Row(1);
  int middle = (line.top + line.bottom) / 2;
  for (int x = line.left; x < line.right; ++x) {
    ASSERT_EQ(painted.At(x, middle), ink) << "the separator's line at " << x;
  }
  auto arrowArea = [&](size_t position) {
    RECT row = painted.Row(position);
    row.left = row.right - SystemMetrics::kMenuArrow;
    return row;
  };
  EXPECT_TRUE(painted.Holds(arrowArea(2), ink));
  EXPECT_FALSE(painted.Holds(arrowArea(0), ink)) << "a plain item has no arrow";
}

TEST_F(MenuTest, TextAfterATabIsRightAlignedWithItsAmpersandShown) {
  PaintedDropDown painted(MenuOf({{MF_STRING, "&Save\tA&B"}}));
  MemoryCanvas expected(painted.Width(), 60);
  RECT row = painted.Row(0);
  RECT column = row;
  column.right -= DropDownLayout::ShortcutRightInset();
  DrawPlainly(expected, row, column, "A&B", DT_RIGHT);
  // Only the right half is compared, because the expected bitmap has no "Save" in it. The label
  // must therefore end before the middle of the row.
  int half = painted.Width() / 2;
  for (int y = row.top; y < row.bottom; ++y) {
    for (int x = half; x < row.right; ++x) {
      ASSERT_EQ(painted.At(x, y), GetPixel(expected.hdc, x, y)) << "at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace desk16
