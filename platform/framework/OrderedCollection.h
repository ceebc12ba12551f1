// The framework's ordered collection: a sequence of owned objects with a capacity that grows by
// a fixed step, and virtual operations a derived collection may replace.
#pragma once

#include <memory>
#include <vector>

#include "platform/api/types.h"
#include "platform/framework/BaseObject.h"

namespace desk16 {

enum class CollectionError : INT { IndexOutOfRange = 1, Overflow = 2 };

class OrderedCollection : public BaseObject {
 public:
  // The most items a collection can hold, as on the window system (a 64 KiB segment of
  // four-byte pointers, less its header).
  static constexpr INT kMaxSize = 16380;

  // limit: the room made at once; delta: how much the room grows when it is full (0: never).
  OrderedCollection(INT limit, INT delta);

  // Virtual operations, in the order derived collections rely on.
  ~OrderedCollection() override;
  // Called for an index out of range or a full collection. The default reports the error and
  // ends the program; a replacement that returns leaves the collection unchanged.
  virtual void Error(CollectionError code, INT info);
  virtual void FreeItem(std::unique_ptr<BaseObject> item);
  virtual BaseObject* At(INT index);
  // The index of item, or -1.
  virtual INT IndexOf(const BaseObject* item);
  // Adds item at the end.
  virtual void Insert(std::unique_ptr<BaseObject> item);
  // Replaces the item at index, releasing the old one.
  virtual void AtPut(INT index, std::unique_ptr<BaseObject> item);
  virtual void SetLimit(INT limit);

  INT Count() const { return static_cast<INT>(items_.size()); }
  INT Limit() const { return limit_; }
  void AtInsert(INT index, std::unique_ptr<BaseObject> item);
  // Takes the item out and gives it to the caller.
  std::unique_ptr<BaseObject> AtDelete(INT index);
  // Takes the item out and releases it through FreeItem.
  void AtFree(INT index);
  // Releases every item through FreeItem, last first.
  void FreeAll();

 private:
  bool IsValidIndex(INT index, INT end);
  bool MakeRoom();

  std::vector<std::unique_ptr<BaseObject>> items_;
  INT limit_ = 0;
  INT delta_ = 0;
};

}  // namespace desk16
