/*
 * Checks that the table hands out unique nonzero 16-bit values, answers null for values it does
 * not hold, and reuses a freed value only after the fresh ones run out. Serials then tell the new
 * object from the old one.
 */
#include "platform/kernel/HandleTable.h"

#include <gtest/gtest.h>

#include <set>

namespace desk16 {
namespace {

TEST(HandleTable, FindsWhatItHoldsAndForgetsWhatWasRemoved) {
  HandleTable<int> table;
  uint16_t first = table.Add(std::make_unique<int>(7));
  uint16_t second = table.Add(std::make_unique<int>(8));
  ASSERT_NE(first, 0);
  ASSERT_NE(first, second);
  EXPECT_EQ(*table.Find(first), 7);
  EXPECT_EQ(*table.Remove(first), 7);
  EXPECT_EQ(table.Find(first), nullptr);
  EXPECT_EQ(table.Remove(first), nullptr);
  EXPECT_EQ(table.Find(0), nullptr);
  EXPECT_EQ(table.Find(0xFFFF), nullptr);
  EXPECT_EQ(table.Count(), 1u);
}

TEST(HandleTable, ReusesValuesOnlyWhenFreshOnesRunOutAndThenOldestFreedFirst) {
  HandleTable<int> table;
  std::set<uint16_t> seen;
  uint16_t value = 0;
  // Uses up every fresh value while freeing every other one: i = 0 yields 1 and i = 2 yields 3, so
  // these head the queue of freed values.
  for (uint32_t i = 0; i < HandleTable<int>::kMaxValue; ++i) {
    value = table.Add(std::make_unique<int>(0));
    ASSERT_NE(value, 0);
    ASSERT_TRUE(seen.insert(value).second) << "value handed out twice: " << value;
    if (i % 2 == 0) {
      table.Remove(value);
    }
  }
  // Every value has been used once; the two freed first come back in that order.
  EXPECT_EQ(table.Add(std::make_unique<int>(1)), 1);
  EXPECT_EQ(table.Add(std::make_unique<int>(1)), 3);
}

TEST(HandleTable, SerialTellsAReusedValueFromTheOldObject) {
  HandleTable<int> table;
  uint16_t value = table.Add(std::make_unique<int>(1));
  uint64_t serial = table.Serial(value);
  table.Remove(value);
  EXPECT_EQ(table.Serial(value), 0u);
  // Exhaust fresh values so the freed one is handed out again.
  while (table.Add(std::make_unique<int>(2)) != value) {
  }
  EXPECT_NE(table.Serial(value), serial);
  EXPECT_NE(table.Serial(value), 0u);
}

}  // namespace
}  // namespace desk16
