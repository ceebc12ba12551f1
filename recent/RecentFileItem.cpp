/*
 * Copies the caller's name, terminator included, into a buffer the entry owns.
 */
#include "recent/RecentFileItem.h"

#include <cstring>

RecentFileItem::RecentFileItem(const char* name) {
  size_t size = std::strlen(name) + 1;
  Name = std::make_unique<char[]>(size);
  std::memcpy(Name.get(), name, size);
}

RecentFileItem::~RecentFileItem() = default;
