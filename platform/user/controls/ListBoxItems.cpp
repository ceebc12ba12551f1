/*
 * Keeps a list box's items in a vector of heap slots and finds places in it by binary search or by
 * prefix. Compare is the one order behind adding, bulk merging and sorting, so both ways of
 * filling agree. Sorted additions need the items already there to be in that order.
 */
#include "platform/user/controls/ListBoxItems.h"

#include <algorithm>

#include "platform/user/controls/AsciiCase.h"

namespace desk16 {
namespace {

bool ItemLess(const ListBoxItem& left, const ListBoxItem& right) {
  return ListBoxItems::Compare(left.text, right.text) < 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // The size check keeps std::equal inside text; an empty prefix matches everything.
  if (prefix.size() > text.size()) {
    return false;
  }
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char left, char right) {
    return AsciiCase::Folded(left) == AsciiCase::Folded(right);
  });
}

// A directory's name, without the brackets it is shown in.
std::string_view DirectoryName(const ListBoxItem& item) {
  std::string_view text = item.text;
  // "[src]" gives "src". Anything not marked as a directory gives an empty view, which
  // MatchesPrefix ignores.
  if (item.kind != EntryKind::Directory || text.size() < 2 || text.front() != '[' ||
      text.back() != ']') {
    return {};
  }
  return text.substr(1, text.size() - 2);
}

bool MatchesPrefix(const ListBoxItem& item, std::string_view prefix) {
  std::string_view name = DirectoryName(item);
  return StartsWith(item.text, prefix) || (!name.empty() && StartsWith(name, prefix));
}

}  // namespace

int ListBoxItems::Compare(std::string_view left, std::string_view right) {
  size_t common = std::min(left.size(), right.size());
  for (size_t index = 0; index < common; ++index) {
    // Unsigned bytes put the non-ASCII parts of UTF-8 after all ASCII characters.
    unsigned char a = AsciiCase::Folded(left[index]);
    unsigned char b = AsciiCase::Folded(right[index]);
    if (a != b) {
      return a < b ? -1 : 1;
    }
  }
  if (left.size() == right.size()) {
    return 0;
  }
  // When one string begins the other, the shorter comes first: "Ab" precedes "abc".
  return left.size() < right.size() ? -1 : 1;
}

bool ListBoxItems::SlotLess(const Slot& left, const Slot& right) {
  return ItemLess(*left, *right);
}

size_t ListBoxItems::Add(ListBoxItem item, Ordering ordering) {
  Slot slot = std::make_unique<ListBoxItem>(std::move(item));
  if (ordering == Ordering::AsGiven) {
    items_.push_back(std::move(slot));
    return items_.size() - 1;
  }
  // After the equal items already there: the sort is stable.
  auto place = std::upper_bound(items_.begin(), items_.end(), slot, SlotLess);
  // The index is taken first because the insertion invalidates place.
  size_t index = static_cast<size_t>(place - items_.begin());
  items_.insert(place, std::move(slot));
  return index;
}

std::optional<size_t> ListBoxItems::Insert(size_t index, ListBoxItem item) {
  if (index == kEnd) {
    index = items_.size();
  }
  if (index > items_.size()) {
    return std::nullopt;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index),
                std::make_unique<ListBoxItem>(std::move(item)));
  return index;
}

std::optional<size_t> ListBoxItems::AddMany(std::vector<ListBoxItem> items, Ordering ordering) {
  if (items.empty()) {
    return std::nullopt;
  }
  size_t before = items_.size();
  // The item given last is, after a stable sort and merge, the last of all items equal to it.
  Slot lastGiven = std::make_unique<ListBoxItem>(ListBoxItem{items.back().text});
  for (ListBoxItem& item : items) {
    items_.push_back(std::make_unique<ListBoxItem>(std::move(item)));
  }
  if (ordering == Ordering::AsGiven) {
    return items_.size() - 1;
  }
  auto middle = items_.begin() + static_cast<std::ptrdiff_t>(before);
  std::stable_sort(middle, items_.end(), SlotLess);
  // On ties the merge takes the older items first, which keeps them ahead of the new ones.
  std::inplace_merge(items_.begin(), middle, items_.end(), SlotLess);
  auto last = std::upper_bound(items_.begin(), items_.end(), lastGiven, SlotLess);
  // Adding c, B to b, d gives b, B, c, d; the search for B ends at 2, so its index is 1.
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
  // With 5 items and after 2 the order is 3, 4, 0, 1, 2, so the starting item itself is tried
  // last.
  size_t start = after == kEnd || after >= count ? 0 : after + 1;
  for (size_t step = 0; step < count; ++step) {
    size_t index = (start + step) % count;
    if (MatchesPrefix(*items_[index], prefix)) {
      return index;
    }
  }
  return std::nullopt;
}

}  // namespace desk16
