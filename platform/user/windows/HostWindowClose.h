// The user closing the host window desk16 is drawn in (the SDL window): each top-level window
// is asked to close, as the Close of its system menu asks it, so that a program ends as it does
// by its own Close and keeps what it saves then. A window that stays (a modal dialog's owner, a
// refusal) keeps the session going; a second close soon after the first ends the session.
#pragma once

#include <cstdint>
#include <optional>

namespace desk16 {

class WindowSystem;

class HostWindowClose {
 public:
  static constexpr uint32_t kSecondCloseMilliseconds = 3000;

  explicit HostWindowClose(WindowSystem& system) : system_(system) {}

  // The host window was closed just now.
  void Closed();

 private:
  void AskTopLevelWindowsToClose();

  WindowSystem& system_;
  std::optional<uint32_t> lastClose_;
};

}  // namespace desk16
