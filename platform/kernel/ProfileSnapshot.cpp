/*
 * Answers section and key lookups from one profile's bytes, parsed once at construction into
 * offsets that the lookups follow back into those bytes. The names and values handed out are views
 * of bytes_, so they must not outlive the snapshot or a GiveUpMemory call.
 */
#include "platform/kernel/ProfileSnapshot.h"

#include "platform/kernel/ProfileParser.h"
#include "platform/kernel/ProfileText.h"

namespace desk16 {

// Parsing reads the member bytes_, not the moved-from parameter, so bytes_ must stay declared
// before index_.
ProfileSnapshot::ProfileSnapshot(std::string bytes, ProfileIndex spareIndex)
    : bytes_(std::move(bytes)), index_(ProfileParser::Parse(bytes_, std::move(spareIndex))) {}

void ProfileSnapshot::GiveUpMemory(std::string& bytes, ProfileIndex& index) {
  bytes = std::move(bytes_);
  index = std::move(index_);
  bytes_.clear();
  // Moving leaves an engaged lastLine_ engaged in the source, so a fresh index drops it.
  index_ = ProfileIndex();
}

std::shared_ptr<const ProfileSnapshot> ProfileSnapshot::Empty() {
  static const auto empty = std::make_shared<const ProfileSnapshot>(std::string());
  return empty;
}

std::optional<std::string_view> ProfileSnapshot::Value(std::string_view section,
                                                       std::string_view key) const {
  const ProfileSection* found = index_.FindSection(bytes_, ProfileText::Trim(section));
  if (found == nullptr) {
    return std::nullopt;
  }
  const ProfileKey* entry = index_.FindKey(bytes_, *found, ProfileText::Trim(key));
  if (entry == nullptr) {
    return std::nullopt;
  }
  // A key with nothing after '=' yields an empty view, unlike the nullopt of a missing key.
  return ProfileIndex::Value(bytes_, *entry);
}

std::vector<std::string_view> ProfileSnapshot::KeyNames(std::string_view section) const {
  std::vector<std::string_view> names;
  const ProfileSection* found = index_.FindSection(bytes_, ProfileText::Trim(section));
  if (found != nullptr) {
    for (const ProfileKey& key : index_.Keys(*found)) {
      names.push_back(ProfileIndex::Name(bytes_, key));
    }
  }
  return names;
}

std::vector<std::string_view> ProfileSnapshot::SectionNames() const {
  std::vector<std::string_view> names;
  for (const ProfileSection& section : index_.Sections()) {
    names.push_back(ProfileIndex::Name(bytes_, section));
  }
  return names;
}

}  // namespace desk16
