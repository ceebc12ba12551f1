#include "platform/kernel/KernelPlatform.h"

#include <cstdlib>

#include "platform/kernel/Diagnostic.h"

namespace desk16 {
namespace {

// The one process-wide pointer: everything else the platform keeps lives in the object.
KernelPlatform* running = nullptr;

[[noreturn]] void FailLoudly(std::string_view problem) {
  Diagnostic::Report(problem);
  std::abort();
}

}  // namespace

KernelPlatform::KernelPlatform() {
  if (running != nullptr) {
    FailLoudly("a second platform was started while one runs");
  }
  running = this;
}

KernelPlatform::~KernelPlatform() {
  running = nullptr;
}

KernelPlatform& KernelPlatform::Current() {
  return CurrentAt(PlatformLayer::Kernel, "kernel");
}

bool KernelPlatform::Running() {
  return running != nullptr;
}

KernelPlatform& KernelPlatform::CurrentAt(PlatformLayer layer, std::string_view layerName) {
  if (running == nullptr) {
    FailLoudly(std::string("the ") + std::string(layerName) +
               " was used before the platform started");
  }
  if (running->layer_ < layer) {
    FailLoudly(std::string("the ") + std::string(layerName) +
               " was used on a platform started without it");
  }
  return *running;
}

}  // namespace desk16
