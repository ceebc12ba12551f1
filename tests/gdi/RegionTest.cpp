/*
 * Tests region arithmetic in two ways. Random unions, subtractions and intersections run side by
 * side on a Region and on a plain grid of booleans, which must agree after each round. Fixed cases
 * then pin down offsets, bounds, area comparison and clamping at the 16-bit limits.
 */
#include "platform/gdi/Region.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "platform/gdi/RectMath.h"

namespace desk16 {
namespace {

constexpr int kGrid = 24;
using Grid = std::array<std::array<bool, kGrid>, kGrid>;

// Coordinates run to kGrid inclusive because right and bottom are exclusive edges. Equal draws,
// such as x1 = x2 = 5, give an empty rectangle, so empty operands are exercised too.
RECT RandomRect(std::mt19937& random) {
  std::uniform_int_distribution<int> coordinate(0, kGrid);
  int x1 = coordinate(random), x2 = coordinate(random);
  int y1 = coordinate(random), y2 = coordinate(random);
  return MakeRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void ApplyToGrid(Grid& grid, const RECT& rect, int operation) {
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      bool inside = Contains(rect, x, y);
      bool& cell = grid[y][x];
      cell = operation == 0   ? (cell || inside)
             : operation == 1 ? (cell && !inside)
                              : (cell && inside);
    }
  }
}

// Random unions, subtractions and intersections against a grid of booleans, checking that the
// rectangles stay disjoint and cover exactly the grid's cells.
TEST(Region, AgreesWithAPixelGridUnderRandomOperations) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  for (int round = 0; round < 50; ++round) {
    Region region;
    Grid grid{};
    for (int step = 0; step < 12; ++step) {
      RECT rect = RandomRect(random);
      // Starting with two unions gives the later subtractions and intersections something to cut.
      int operation = step < 2 ? 0 : static_cast<int>(random() % 3);
      operation == 0   ? region.Union(rect)
      : operation == 1 ? region.Subtract(rect)
                       : region.Intersect(rect);
      ApplyToGrid(grid, rect, operation);
    }
    // Contains alone cannot reveal overlap, so areas are summed as well: two 4 by 4 rectangles
    // sharing 2 by 2 cells would sum to 32 over only 28 cells.
    long long covered = 0;
    for (const RECT& rect : region.Rects()) {
      ASSERT_FALSE(IsEmpty(rect));
      covered += static_cast<long long>(Width(rect)) * Height(rect);
    }
    long long cells = 0;
    // The margin of 3 catches area leaking outside the grid; the range checks come first so that
    // grid is not indexed there.
    for (int y = -3; y < kGrid + 3; ++y) {
      for (int x = -3; x < kGrid + 3; ++x) {
        bool expected = x >= 0 && y >= 0 && x < kGrid && y < kGrid && grid[y][x];
        ASSERT_EQ(region.Contains(x, y), expected) << "at " << x << "," << y;
        cells += expected;
      }
    }
    EXPECT_EQ(covered, cells) << "rectangles overlap";
  }
}

TEST(Region, OffsetBoundsAndSameArea) {
  Region region(RECT{0, 0, 10, 10});
  region.Subtract(RECT{2, 2, 5, 5});
  Region moved = region;
  moved.Offset(3, -1);
  EXPECT_TRUE(moved.Contains(3, -1));
  // The hole at 2..5 moves to x 5..8 and y 1..4, so this point lies inside it.
  EXPECT_FALSE(moved.Contains(6, 2));
  RECT bounds = moved.Bounds();
  EXPECT_EQ(bounds.left, 3);
  EXPECT_EQ(bounds.top, -1);
  EXPECT_EQ(bounds.right, 13);
  EXPECT_EQ(bounds.bottom, 9);

  Region halves(RECT{0, 0, 5, 10});
  halves.Union(RECT{5, 0, 10, 10});
  EXPECT_TRUE(halves.SameArea(Region(RECT{0, 0, 10, 10})));
  EXPECT_FALSE(halves.SameArea(region));
  EXPECT_TRUE(Region(RECT{4, 4, 4, 9}).IsEmpty());
}

// Moved past the ends of 16 bits, edges stop there instead of wrapping round to the other side.
TEST(Region, AnOffsetPastSixteenBitsClampsTheEdges) {
  Region region(RECT{32000, -32000, 32700, -31990});
  region.Union(RECT{0, -32000, 10, -31990});
  // The right edge 32700 + 500 = 33200 stops at 32767 and the top -32000 - 770 = -32770 at -32768,
  // while the bottom, -32760, still fits.
  region.Offset(500, -770);
  ASSERT_EQ(region.Rects().size(), 2u);
  RECT bounds = region.Bounds();
  EXPECT_EQ(bounds.left, 500);
  EXPECT_EQ(bounds.right, 32767);
  EXPECT_EQ(bounds.top, -32768);
  EXPECT_EQ(bounds.bottom, -32760);
  // Both edges of each rectangle now clamp to 32767, leaving zero width.
  region.Offset(40000, 0);
  EXPECT_TRUE(region.IsEmpty()) << "wholly beyond the end, nothing is left";
}

}  // namespace
}  // namespace desk16
