// One entry of the recent-files list: the name of a file opened lately.
#pragma once

#include <memory>

#include "platform/framework/BaseObject.h"

class RecentFileItem : public desk16::BaseObject {
 public:
  explicit RecentFileItem(const char* name);
  // Releases Name with the entry.
  ~RecentFileItem() override;

  const char* GetName() const { return Name.get(); }

 private:
  std::unique_ptr<char[]> Name;
};
