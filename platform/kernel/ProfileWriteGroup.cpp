/*
 * Ties one level of the store's group to an object's lifetime.
 */
#include "platform/kernel/ProfileWriteGroup.h"

#include "platform/kernel/ProfileStore.h"

namespace desk16 {

ProfileWriteGroup::ProfileWriteGroup() {
  ProfileStore::Current().BeginGroup();
}

ProfileWriteGroup::~ProfileWriteGroup() {
  End();
}

bool ProfileWriteGroup::End() {
  // Ending twice would close a level that belongs to an enclosing group.
  if (!outcome_) {
    outcome_ = ProfileStore::Current().EndGroup();
  }
  return *outcome_;
}

}  // namespace desk16
