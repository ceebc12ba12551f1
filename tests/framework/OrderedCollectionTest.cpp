/*
 * Checks a collection that owns its items: their order, its growth and the moment each item is
 * released. The items write their names into a shared log when destroyed, so ownership can be read
 * from that log. Misuse ends the program by default, which the tests watch in a child process. A
 * subclass whose error report returns shows what state a failed call leaves behind.
 */
#include "platform/framework/OrderedCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desk16 {
namespace {

// An item that records its release in a shared log.
class TrackedItem : public BaseObject {
 public:
  TrackedItem(std::string name, std::vector<std::string>& released)
      : name_(std::move(name)), released_(released) {}
  ~TrackedItem() override { released_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& released_;
};

// A collection whose error report returns instead of ending the program.
class LenientCollection : public OrderedCollection {
 public:
  using OrderedCollection::OrderedCollection;
  void Error(CollectionError code, INT info) override { errors.push_back({code, info}); }

  struct Report {
    CollectionError code;
    INT info;
  };
  std::vector<Report> errors;
};

class OrderedCollectionTest : public testing::Test {
 protected:
  std::unique_ptr<BaseObject> Item(const std::string& name) {
    return std::make_unique<TrackedItem>(name, released);
  }
  // The log belongs to the fixture because items write to it from their destructors, as late as
  // the end of a test's own collection.
  std::vector<std::string> released;
};

TEST_F(OrderedCollectionTest, KeepsItemsInOrderAndReleasesThemAsAsked) {
  // Room for four with a step of 0 means that exactly four items fit. They build up as b, then a
  // b, then a b d, then a b c d.
  OrderedCollection collection(4, 0);
  collection.Insert(Item("b"));
  collection.AtInsert(0, Item("a"));
  collection.Insert(Item("d"));
  collection.AtInsert(2, Item("c"));
  ASSERT_EQ(collection.Count(), 4);
  BaseObject* c = collection.At(2);
  EXPECT_EQ(collection.IndexOf(c), 2);
  EXPECT_EQ(collection.IndexOf(nullptr), -1);
  // AtDelete hands the item to the caller alive, whereas AtFree destroys it.
  std::unique_ptr<BaseObject> taken = collection.AtDelete(2);
  EXPECT_EQ(taken.get(), c);
  EXPECT_TRUE(released.empty());
  collection.AtFree(0);
  EXPECT_EQ(released, (std::vector<std::string>{"a"}));
  // With a and c gone, index 0 holds b, which AtPut releases in favour of B. FreeAll then works
  // from the last item to the first: d, then B.
  collection.AtPut(0, Item("B"));
  EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));
  collection.FreeAll();
  EXPECT_EQ(released, (std::vector<std::string>{"a", "b", "d", "B"}));
  EXPECT_EQ(collection.Count(), 0);
}

TEST_F(OrderedCollectionTest, DestroyingTheCollectionReleasesWhatItStillHolds) {
  {
    OrderedCollection collection(2, 0);
    collection.Insert(Item("x"));
    collection.Insert(Item("y"));
  }
  EXPECT_EQ(released, (std::vector<std::string>{"y", "x"}));
}

TEST_F(OrderedCollectionTest, AnIndexOutOfRangeEndsTheProgramWithAClearMessage) {
  OrderedCollection collection(2, 0);
  collection.Insert(Item("x"));
  // The call dies in a child process, so this collection still holds x for the next check.
  EXPECT_EXIT(collection.At(1), testing::ExitedWithCode(213),
              "collection index out of range: index 1, count 1");
  EXPECT_EXIT(collection.AtInsert(-1, Item("y")), testing::ExitedWithCode(213), "index -1");
}

TEST_F(OrderedCollectionTest, AFullCollectionWithoutGrowthEndsTheProgram) {
  OrderedCollection collection(1, 0);
  collection.Insert(Item("x"));
  EXPECT_EXIT(collection.Insert(Item("y")), testing::ExitedWithCode(214), "collection overflow");
}

TEST_F(OrderedCollectionTest, AReturningErrorReportLeavesEverythingAsItWas) {
  LenientCollection collection(1, 0);
  collection.Insert(Item("x"));
  EXPECT_EQ(collection.At(5), nullptr);
  EXPECT_EQ(collection.At(-1), nullptr);
  EXPECT_EQ(collection.AtDelete(1), nullptr);
  collection.AtFree(3);
  collection.AtPut(1, Item("put"));
  collection.Insert(Item("over"));
  // Six calls failed and each reported once: At twice, then AtDelete, AtFree, AtPut and Insert.
  ASSERT_EQ(collection.errors.size(), 6u);
  EXPECT_EQ(collection.errors[0].code, CollectionError::IndexOutOfRange);
  EXPECT_EQ(collection.errors[0].info, 5);
  EXPECT_EQ(collection.errors.back().code, CollectionError::Overflow);
  EXPECT_EQ(collection.Count(), 1);
  // Items that could not be placed are released, not leaked.
  EXPECT_EQ(released, (std::vector<std::string>{"put", "over"}));
}

TEST_F(OrderedCollectionTest, RoomGrowsByItsStepUpToTheLimitOfTheSystem) {
  OrderedCollection collection(2, 3);
  for (int i = 0; i < 6; ++i) {
    collection.Insert(Item("i"));
  }
  // The limit went 2, 5, 8, as the third and the sixth insert each found the collection full.
  EXPECT_EQ(collection.Limit(), 8);
  // A limit below the count is raised to the count, so no item is lost, and one that is too large
  // is cut to kMaxSize.
  collection.SetLimit(1);
  EXPECT_EQ(collection.Limit(), 6);
  collection.SetLimit(30000);
  EXPECT_EQ(collection.Limit(), OrderedCollection::kMaxSize);
}

}  // namespace
}  // namespace desk16
