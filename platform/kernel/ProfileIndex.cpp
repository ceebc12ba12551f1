/*
 * Looks up sections and keys by comparing names in file order, so the first match wins. The index
 * holds positions, not text, so each call that needs characters must be given the same text the
 * index was made from.
 */
#include "platform/kernel/ProfileIndex.h"

#include "platform/kernel/ProfileText.h"

namespace desk16 {

const ProfileSection* ProfileIndex::FindSection(std::string_view text,
                                                std::string_view name) const {
  for (const ProfileSection& section : sections_) {
    if (ProfileText::NamesMatch(Name(text, section), name)) {
      return &section;
    }
  }
  return nullptr;
}

// Searches this one section only; keys under a later section of the same name are not found.
const ProfileKey* ProfileIndex::FindKey(std::string_view text, const ProfileSection& section,
                                        std::string_view name) const {
  for (const ProfileKey& key : Keys(section)) {
    if (ProfileText::NamesMatch(Name(text, key), name)) {
      return &key;
    }
  }
  return nullptr;
}

std::span<const ProfileKey> ProfileIndex::Keys(const ProfileSection& section) const {
  // All keys lie in one array, and a section owns a run of it: firstKey 5 and keyCount 3 give keys
  // 5 to 7.
  return std::span<const ProfileKey>(keys_).subspan(section.firstKey, section.keyCount);
}

std::string_view ProfileIndex::Name(std::string_view text, const ProfileSection& section) {
  return text.substr(section.nameStart, section.nameLength);
}

std::string_view ProfileIndex::Name(std::string_view text, const ProfileKey& key) {
  return text.substr(key.nameStart, key.nameLength);
}

std::string_view ProfileIndex::Value(std::string_view text, const ProfileKey& key) {
  return text.substr(key.valueStart, key.valueLength);
}

}  // namespace desk16
