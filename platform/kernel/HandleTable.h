// The table behind every kind of 16-bit handle: it owns the objects and hands out their values.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace desk16 {

// Values run from 1 (or a chosen first value) to 65535; 0 is never a handle. A value is not used
// twice while fresh ones remain, and after that freed values come back least recently freed first,
// so a stale handle keeps failing for as long as 16 bits allow. Each object also gets a serial
// number that is never reused, for holders (such as the message queue) that must tell a new object
// that took an old value from the one they meant.
template <typename Object>
class HandleTable {
 public:
  static constexpr uint32_t kMaxValue = 0xFFFF;

  // Values below firstValue are never handed out, for kinds whose small values mean something
  // else (a class background given as a colour index plus one is not a brush handle).
  explicit HandleTable(uint16_t firstValue = 1) : nextFresh_(firstValue > 0 ? firstValue : 1) {}

  // Takes ownership; answers the new value, or 0 for no object or when every value is in use.
  uint16_t Add(std::unique_ptr<Object> object) {
    uint16_t value = object != nullptr ? NextFreeValue() : 0;
    if (value == 0) {
      return 0;
    }
    if (slots_.size() <= value) {
      slots_.resize(value + 1);
    }
    slots_[value] = Slot{std::move(object), ++lastSerial_};
    ++count_;
    return value;
  }

  Object* Find(uint16_t value) const {
    return value < slots_.size() ? slots_[value].object.get() : nullptr;
  }

  // The serial number of the object now at value, or 0 when the value is free.
  uint64_t Serial(uint16_t value) const {
    return Find(value) != nullptr ? slots_[value].serial : 0;
  }

  // Gives the object back to the caller and frees its value; null when value is not in use.
  std::unique_ptr<Object> Remove(uint16_t value) {
    if (Find(value) == nullptr) {
      return nullptr;
    }
    Slot& slot = slots_[value];
    std::unique_ptr<Object> object = std::move(slot.object);
    slot.serial = 0;
    freed_.push_back(value);
    --count_;
    return object;
  }

  size_t Count() const { return count_; }

  // Calls visit(value, object) for every object in value order.
  template <typename Visitor>
  void ForEach(Visitor&& visit) const {
    for (size_t value = 1; value < slots_.size(); ++value) {
      if (slots_[value].object != nullptr) {
        visit(static_cast<uint16_t>(value), *slots_[value].object);
      }
    }
  }

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    uint64_t serial = 0;
  };

  uint16_t NextFreeValue() {
    if (nextFresh_ <= kMaxValue) {
      return static_cast<uint16_t>(nextFresh_++);
    }
    if (freed_.empty()) {
      return 0;
    }
    uint16_t value = freed_.front();
    freed_.pop_front();
    return value;
  }

  std::vector<Slot> slots_;
  std::deque<uint16_t> freed_;
  uint32_t nextFresh_ = 1;
  uint64_t lastSerial_ = 0;
  size_t count_ = 0;
};

}  // namespace desk16
