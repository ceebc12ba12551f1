// The bottom of the one platform object: the kernel's own state, and the way every layer finds
// the platform that runs. The graphics and window layers derive from it, adding their state,
// so one object built by the launcher (or by a test fixture) holds everything the platform
// keeps between calls, built bottom up and torn down top down.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/ProfileStore.h"

namespace desk16 {

// How far the running platform has been built; a layer's lookup needs its own layer.
enum class PlatformLayer { Kernel, Gdi, User };

class KernelPlatform {
 public:
  // Fails loudly when another platform runs: there is one per process at a time.
  KernelPlatform();
  virtual ~KernelPlatform();
  KernelPlatform(const KernelPlatform&) = delete;
  KernelPlatform& operator=(const KernelPlatform&) = delete;

  // The running platform; fails loudly (a diagnostic, then abort) when none runs.
  static KernelPlatform& Current();

  ProfileStore& Profiles() { return profiles_; }
  // Empty until set: the default directory then applies.
  const std::string& ChosenSystemDirectory() const { return systemDirectory_; }
  void ChooseSystemDirectory(std::string directory) { systemDirectory_ = std::move(directory); }

 protected:
  // The running platform for a lookup from layer; fails loudly when the platform was not built
  // that far. Inline: every call into the platform comes through here.
  static KernelPlatform& CurrentAt(PlatformLayer layer, std::string_view layerName) {
    if (running_ == nullptr || running_->layer_ < layer) [[unlikely]] {
      FailLoudly(layerName);
    }
    return *running_;
  }
  void Reached(PlatformLayer layer) { layer_ = layer; }

 private:
  [[noreturn]] static void FailLoudly(std::string_view layerName);

  // The one process-wide pointer: everything else the platform keeps lives in the object.
  static inline KernelPlatform* running_ = nullptr;
  PlatformLayer layer_ = PlatformLayer::Kernel;
  std::string systemDirectory_;
  ProfileStore profiles_;
};

}  // namespace desk16
