/*
 * Guards the single running_ pointer: the constructor claims it, the destructor clears it, and
 * misuse ends in a report and an abort.
 */
#include "platform/kernel/KernelPlatform.h"

#include <cstdlib>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {
KernelPlatform::KernelPlatform() {
  if (running_ != nullptr) {
    Diagnostic::Report("a second platform was started while one runs");
    std::abort();
  }
  // Set before any derived layer is built, so until Reached raises layer_, a lookup for a higher
  // layer still fails.
  running_ = this;
}

KernelPlatform::~KernelPlatform() {
  running_ = nullptr;
}

KernelPlatform& KernelPlatform::Current() {
  return CurrentAt(PlatformLayer::Kernel, "kernel");
}

void KernelPlatform::FailLoudly(std::string_view layerName) {
  std::string problem = running_ == nullptr ? " was used before the platform started"
                                            : " was used on a platform started without it";
  Diagnostic::Report("the " + std::string(layerName) + problem);
  std::abort();
}

}  // namespace desk16
