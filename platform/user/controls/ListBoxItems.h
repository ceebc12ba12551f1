// The strings of a list box in display order. Sorted boxes compare without regard to ASCII case
// and keep equal strings in the order they came, so a bulk fill and one string at a time agree.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desk16 {

// What a string stands for: only directory lists know, so that a file whose name happens to be
// written in brackets is not taken for a directory.
enum class EntryKind { Text, File, Directory };
enum class Ordering { AsGiven, Sorted };

struct ListBoxItem {
  std::string text;
  EntryKind kind = EntryKind::Text;
};

class ListBoxItems {
 public:
  static constexpr size_t kEnd = static_cast<size_t>(-1);

  size_t Count() const { return items_.size(); }
  const ListBoxItem& At(size_t index) const { return *items_[index]; }

  // Answers the index the item went to.
  size_t Add(ListBoxItem item, Ordering ordering);
  // index kEnd appends; answers the index, or nothing past the end.
  std::optional<size_t> Insert(size_t index, ListBoxItem item);
  // Many at once: sorted and merged in n log n, not one shifted insertion each. Answers where
  // the last of items went, or nothing when items is empty.
  std::optional<size_t> AddMany(std::vector<ListBoxItem> items, Ordering ordering);
  bool Remove(size_t index);
  void Clear() { items_.clear(); }

  // The first item after index after (kEnd: from the start) whose text begins with prefix
  // without regard to case, wrapping round to the items before it. A directory's "[name]" also
  // matches by the name inside its brackets.
  std::optional<size_t> FindPrefix(std::string_view prefix, size_t after) const;

  // Less than, equal or greater than zero, comparing bytes with ASCII letters folded to lower
  // case.
  static int Compare(std::string_view left, std::string_view right);

 private:
  using Slot = std::unique_ptr<ListBoxItem>;
  static bool SlotLess(const Slot& left, const Slot& right);

  // Each item on the heap: an insertion into a sorted box of thousands shifts pointers, not
  // strings.
  std::vector<Slot> items_;
};

}  // namespace desk16
