#include "platform/user/dialogs/DialogState.h"

#include <cstdint>

#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

void DialogState::Start(HWND dialog, DLGPROC procedure, DialogMode mode) {
  auto address = reinterpret_cast<uintptr_t>(procedure);
  SetWindowLong(dialog, kProcedureLow, static_cast<LONG>(address & 0xFFFFFFFFu));
  SetWindowLong(dialog, kProcedureHigh, static_cast<LONG>(static_cast<uint64_t>(address) >> 32));
  SetWindowWord(dialog, kFlags, kIsDialog | (mode == DialogMode::Modal ? kModal : 0));
}

bool DialogState::IsDialog(HWND window) {
  Window* found = WindowSystem::Current().tree->Find(window);
  if (found == nullptr || found->ExtraBytes().size() < static_cast<size_t>(DLGWINDOWEXTRA)) {
    return false;
  }
  return (GetWindowWord(window, kFlags) & kIsDialog) != 0;
}

WORD DialogState::Flags(HWND dialog) {
  return IsDialog(dialog) ? GetWindowWord(dialog, kFlags) : 0;
}

DLGPROC DialogState::Procedure(HWND dialog) {
  if (!IsDialog(dialog)) {
    return nullptr;
  }
  uint64_t low = static_cast<uint32_t>(GetWindowLong(dialog, kProcedureLow));
  uint64_t high = static_cast<uint32_t>(GetWindowLong(dialog, kProcedureHigh));
  return reinterpret_cast<DLGPROC>(static_cast<uintptr_t>(low | (high << 32)));
}

DialogMode DialogState::Mode(HWND dialog) {
  return (Flags(dialog) & kModal) != 0 ? DialogMode::Modal : DialogMode::Modeless;
}

bool DialogState::CannotClose(HWND dialog) {
  return (Flags(dialog) & kNoClose) != 0;
}

void DialogState::ForbidClose(HWND dialog) {
  if (IsDialog(dialog)) {
    SetWindowWord(dialog, kFlags, static_cast<WORD>(Flags(dialog) | kNoClose));
  }
}

bool DialogState::IsEnded(HWND dialog) {
  return (Flags(dialog) & kEnded) != 0;
}

INT DialogState::Result(HWND dialog) {
  return IsDialog(dialog) ? static_cast<INT>(GetWindowWord(dialog, kResult)) : 0;
}

void DialogState::End(HWND dialog, INT result) {
  if (!IsDialog(dialog)) {
    return;
  }
  SetWindowWord(dialog, kResult, static_cast<WORD>(result));
  SetWindowWord(dialog, kFlags, static_cast<WORD>(Flags(dialog) | kEnded));
}

HWND DialogState::SavedFocus(HWND dialog) {
  return IsDialog(dialog) ? HWND(GetWindowWord(dialog, kSavedFocus)) : HWND();
}

void DialogState::SaveFocus(HWND dialog, HWND control) {
  if (IsDialog(dialog)) {
    SetWindowWord(dialog, kSavedFocus, control.Value());
  }
}

UINT DialogState::DefaultId(HWND dialog) {
  return IsDialog(dialog) ? GetWindowWord(dialog, kDefaultId) : 0;
}

void DialogState::SetDefaultId(HWND dialog, UINT id) {
  if (IsDialog(dialog)) {
    SetWindowWord(dialog, kDefaultId, id);
  }
}

HWND DialogState::LastFocus(HWND dialog) {
  return IsDialog(dialog) ? HWND(GetWindowWord(dialog, kLastFocus)) : HWND();
}

void DialogState::SetLastFocus(HWND dialog, HWND control) {
  if (IsDialog(dialog)) {
    SetWindowWord(dialog, kLastFocus, control.Value());
  }
}

}  // namespace desk16
