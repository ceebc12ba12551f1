// Clears away the temporary file a killed writer left beside a profile, when it is next read.
#pragma once

#include <string>
#include <unordered_set>

namespace desk16 {

// Writers replace a temporary file they find, so debris only ever outlives runs that read and
// never write. A temporary file is only ever written under the profile's lock, so one found
// while this process holds that lock belongs to nobody: a live writer's file is never touched.
class ProfileDebris {
 public:
  // Once per path and run: removes the temporary file beside the profile at path when a lock on
  // the existing profile can be had at once. Creates nothing and never waits.
  void SweepOnce(const std::string& path);

 private:
  // Enough for every profile a run names; past it the set starts again.
  static constexpr size_t kMaxRemembered = 256;

  std::unordered_set<std::string> swept_;
};

}  // namespace desk16
