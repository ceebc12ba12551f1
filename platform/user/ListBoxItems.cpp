/*
 * Keeps list items in one vector, either in the order given or sorted by text without regard to
 * ASCII case. Sorted adds find their place by binary search or merge, which works only while the
 * items already there are in Compare's order. Insert puts an item where it is told and does not
 * check that order. The indices answered are positions at that moment, and later insertions or
 * removals shift them.
 */
#include "platform/user/ListBoxItems.h"

#include <algorithm>
#include <iterator>

namespace desk16 {
namespace {

unsigned char Folded(char character) {
  // Bytes from 0x80 up are left unfolded and, being unsigned, sort after ASCII.
  auto byte = static_cast<unsigned char>(character);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool ItemLess(const ListBoxItem& left, const ListBoxItem& right) {
  return ListBoxItems::Compare(left.text, right.text) < 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) {
    return false;
  }
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char left, char right) { return Folded(left) == Folded(right); });
}

}  // namespace

int ListBoxItems::Compare(std::string_view left, std::string_view right) {
  size_t common = std::min(left.size(), right.size());
  for (size_t index = 0; index < common; ++index) {
    unsigned char a = Folded(left[index]);
    unsigned char b = Folded(right[index]);
    if (a != b) {
      return a < b ? -1 : 1;
    }
  }
  if (left.size() == right.size()) {
    return 0;
  }
  // When one text is a prefix of the other, the shorter comes first: "ab" before "ABC".
  return left.size() < right.size() ? -1 : 1;
}

size_t ListBoxItems::Add(ListBoxItem item, Ordering ordering) {
  if (ordering == Ordering::AsGiven) {
    items_.push_back(std::move(item));
    return items_.size() - 1;
  }
  // After the equal items already there: the sort is stable.
  auto place = std::upper_bound(items_.begin(), items_.end(), item, ItemLess);
  size_t index = static_cast<size_t>(place - items_.begin());
  items_.insert(place, std::move(item));
  return index;
}

std::optional<size_t> ListBoxItems::Insert(size_t index, ListBoxItem item) {
  if (index == kEnd) {
    index = items_.size();
  }
  // An index equal to the size is accepted and appends.
  if (index > items_.size()) {
    return std::nullopt;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return index;
}

std::optional<size_t> ListBoxItems::AddMany(std::vector<ListBoxItem> items, Ordering ordering) {
  if (items.empty()) {
    return std::nullopt;
  }
  size_t before = items_.size();
  if (ordering == Ordering::AsGiven) {
    std::move(items.begin(), items.end(), std::back_inserter(items_));
    return items_.size() - 1;
  }
  // The item given last is, after a stable sort and merge, the last of all items equal to it.
  const std::string lastText = items.back().text;
  std::stable_sort(items.begin(), items.end(), ItemLess);
  std::move(items.begin(), items.end(), std::back_inserter(items_));
  auto middle = items_.begin() + static_cast<std::ptrdiff_t>(before);
  // The merge keeps older items ahead of new ones equal to them, as repeated calls of Add would.
  std::inplace_merge(items_.begin(), middle, items_.end(), ItemLess);
  // Adding "c", "b" to "a", "c" gives a, b, c, c; the bound after "b" is 2, so the answer is 1.
  auto last = std::upper_bound(items_.begin(), items_.end(), ListBoxItem{lastText}, ItemLess);
  return static_cast<size_t>(last - items_.begin()) - 1;
}

bool ListBoxItems::Remove(size_t index) {
  if (index >= items_.size()) {
    return false;
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::optional<size_t> ListBoxItems::FindPrefix(std::string_view prefix, size_t after) const {
  size_t count = items_.size();
  // The search wraps, so the item at after is tried last: with 5 items and after 3 the order is 4,
  // 0, 1, 2, 3.
  size_t start = after == kEnd || after >= count ? 0 : after + 1;
  for (size_t step = 0; step < count; ++step) {
    size_t index = (start + step) % count;
    if (StartsWith(items_[index].text, prefix)) {
      return index;
    }
  }
  return std::nullopt;
}

}  // namespace desk16
