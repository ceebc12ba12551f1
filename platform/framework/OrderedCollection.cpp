/*
 * Owns its items through a vector of unique_ptr and keeps limit_ as its own ceiling, apart from
 * the vector's capacity. Index checks go through IsValidIndex and growth through MakeRoom; both
 * call the virtual Error, whose default ends the process, and answer false when a replacement
 * returns. The callers therefore still clean up after a failure, handing an item they were given
 * to FreeItem or answering null.
 */
#include "platform/framework/OrderedCollection.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

// The run-time error numbers the platform's programs ended with.
constexpr int kIndexOutOfRangeExit = 213;
constexpr int kOverflowExit = 214;

INT ClampLimit(INT limit) {
  return std::clamp<INT>(limit, 0, OrderedCollection::kMaxSize);
}

}  // namespace

OrderedCollection::OrderedCollection(INT limit, INT delta) : delta_(std::max<INT>(delta, 0)) {
  SetLimit(limit);
}

// Derived collections that replace FreeItem release their items in their own destructor; by now
// only the default release is left.
OrderedCollection::~OrderedCollection() {
  FreeAll();
}

// info is the offending index for IndexOutOfRange and the item count for an overflow.
void OrderedCollection::Error(CollectionError code, INT info) {
  if (code == CollectionError::IndexOutOfRange) {
    Diagnostic::Report("collection index out of range: index " + std::to_string(info) + ", count " +
                       std::to_string(Count()));
    std::_Exit(kIndexOutOfRangeExit);
  }
  Diagnostic::Report("collection overflow: " + std::to_string(info) + " items, no room for more");
  std::_Exit(kOverflowExit);
}

void OrderedCollection::FreeItem(std::unique_ptr<BaseObject> item) {
  item.reset();
}

BaseObject* OrderedCollection::At(INT index) {
  if (!IsValidIndex(index, Count())) {
    return nullptr;
  }
  return items_[static_cast<size_t>(index)].get();
}

INT OrderedCollection::IndexOf(const BaseObject* item) {
  auto found =
      std::find_if(items_.begin(), items_.end(),
                   [item](const std::unique_ptr<BaseObject>& held) { return held.get() == item; });
  return found == items_.end() ? -1 : static_cast<INT>(found - items_.begin());
}

void OrderedCollection::Insert(std::unique_ptr<BaseObject> item) {
  AtInsert(Count(), std::move(item));
}

void OrderedCollection::AtPut(INT index, std::unique_ptr<BaseObject> item) {
  if (!IsValidIndex(index, Count())) {
    // The collection took ownership with the call, so a rejected item is released here the same
    // way as a stored one.
    FreeItem(std::move(item));
    return;
  }
  // The new item is in place before the old one is released, so FreeItem finds the collection
  // already updated.
  std::swap(items_[static_cast<size_t>(index)], item);
  FreeItem(std::move(item));
}

void OrderedCollection::SetLimit(INT limit) {
  // The limit never falls below the count, so lowering it drops no items: with 5 items, a limit of
  // 2 becomes 5.
  limit_ = std::max(ClampLimit(limit), Count());
  items_.reserve(static_cast<size_t>(limit_));
}

void OrderedCollection::AtInsert(INT index, std::unique_ptr<BaseObject> item) {
  // One past the last item is valid here, as it means appending: 3 items accept indexes 0 to 3.
  // The index is checked first, so a bad one does not make the collection grow.
  if (!IsValidIndex(index, static_cast<INT>(Count() + 1)) || !MakeRoom()) {
    FreeItem(std::move(item));
    return;
  }
  items_.insert(items_.begin() + index, std::move(item));
}

std::unique_ptr<BaseObject> OrderedCollection::AtDelete(INT index) {
  if (!IsValidIndex(index, Count())) {
    return nullptr;
  }
  std::unique_ptr<BaseObject> item = std::move(items_[static_cast<size_t>(index)]);
  items_.erase(items_.begin() + index);
  return item;
}

void OrderedCollection::AtFree(INT index) {
  if (std::unique_ptr<BaseObject> item = AtDelete(index)) {
    FreeItem(std::move(item));
  }
}

void OrderedCollection::FreeAll() {
  // Each item leaves the vector before its release, so a FreeItem that looks at the collection
  // does not meet it there.
  while (!items_.empty()) {
    std::unique_ptr<BaseObject> item = std::move(items_.back());
    items_.pop_back();
    FreeItem(std::move(item));
  }
}

// Valid indexes run from 0 to end - 1; anything else goes to Error.
bool OrderedCollection::IsValidIndex(INT index, INT end) {
  if (index >= 0 && index < end) {
    return true;
  }
  Error(CollectionError::IndexOutOfRange, index);
  return false;
}

bool OrderedCollection::MakeRoom() {
  if (Count() < limit_) {
    return true;
  }
  if (delta_ > 0 && limit_ < kMaxSize) {
    // The last step may be shorter than delta_: a limit of 16000 with a delta of 1000 grows to
    // 16380, not 17000.
    SetLimit(static_cast<INT>(std::min<int>(limit_ + delta_, kMaxSize)));
    return true;
  }
  Error(CollectionError::Overflow, Count());
  return false;
}

}  // namespace desk16
