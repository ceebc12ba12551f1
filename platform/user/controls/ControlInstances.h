// The state of each window of one control class, found by its handle. A window procedure holds
// its control through a shared pointer for the length of a message, so a parent that destroys
// the control while a notification runs does not pull the object out from under it. Each
// class's table belongs to the running platform and goes with it, and its window procedure,
// which the class registers, hands each message to the control the handle names.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/api/user.h"
#include "platform/user/windows/SystemClasses.h"
#include "platform/user/windows/WindowPlatform.h"

namespace desk16 {

template <typename Control>
class ControlInstances {
 public:
  // The table of the running platform, made on its first use there.
  static ControlInstances& Current() {
    return WindowPlatform::Current().Extension<ControlInstances>();
  }

  // Registers Control::kClassName with a window procedure that hands each message to Dispatch.
  static void Register(WindowClassRegistry& registry, UINT style = 0) {
    SystemClasses::Register(registry,
                            {.name = Control::kClassName, .procedure = Procedure, .style = style});
  }
  static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Current().Dispatch(window, message, wParam, lParam);
  }

  // A handle value that comes back after its window was dropped unannounced gets fresh state.
  std::shared_ptr<Control> Make(HWND window) {
    auto made = std::make_shared<Control>(window);
    table_[window.Value()] = made;
    return made;
  }
  std::shared_ptr<Control> Find(HWND window) const {
    auto found = table_.find(window.Value());
    return found != table_.end() ? found->second : nullptr;
  }
  void Remove(HWND window) { table_.erase(window.Value()); }

  // The class's window procedure: state made at WM_NCCREATE, dropped after WM_NCDESTROY, and
  // every message in between handed to Control::Handle.
  LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      Make(window);
    }
    std::shared_ptr<Control> control = Find(window);
    if (control == nullptr) {
      return DefWindowProc(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
      Remove(window);
    }
    return control->Handle(message, wParam, lParam);
  }

 private:
  std::unordered_map<uint16_t, std::shared_ptr<Control>> table_;
};

}  // namespace desk16
