// What the dialog tests share: a window system on the memory display, a sample dialog template
// built in code, keys fed through the real input path, and a dialog procedure that records.
#pragma once

#include <functional>
#include <vector>

#include "UserTestSupport.h"
#include "platform/user/dialogs/DialogTemplateWriter.h"

namespace desk16 {

// The ids of the sample dialog's controls.
enum SampleId : UINT {
  kNameLabel = 100,
  kCheck = 101,
  kRadioA = 102,
  kRadioB = 103,
  kRadioC = 104,
  kGroup = 105,
  kApply = 106,
};

// A label, a check box, a group of three radio buttons in a group box, then OK (the default),
// Cancel and Apply.
std::vector<BYTE> SampleTemplate(DWORD dialogStyle = 0);

class DialogTest : public WindowTest {
 protected:
  void SetUp() override;

  // What the sample dialog procedure does with a message, if anything: answer nullopt to leave
  // it to the default handling.
  using Reaction = std::function<std::optional<BOOL>(HWND, WPARAM, LPARAM)>;
  static std::map<UINT, Reaction>& Reactions();
  static std::vector<UINT>& Commands();
  static BOOL SampleProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  InputSink& Input() { return WindowSystem::Current().input; }
  // A key pressed and released now; letter keys and Space carry their character.
  void Key(UINT virtualKey, std::vector<UINT> held = {});
  // The same, when the display next waits for input (inside a modal loop).
  void FeedKey(UINT virtualKey, std::vector<UINT> held = {});
  void FeedClick(POINT screen);
  // Runs check when the display next waits for input.
  void FeedCheck(std::function<void()> check);
  // Runs the sample as a modal dialog owned by owner; a quit fed last ends a loop the keys
  // did not end, so a wrong answer fails the test instead of hanging it.
  INT RunSample(HWND owner, DWORD dialogStyle = 0);
  HWND CreateSample(HWND owner, DWORD dialogStyle = WS_VISIBLE);
  // Dispatches what waits through IsDialogMessage, as a modeless dialog's loop does.
  void PumpDialog(HWND dialog);

  static INT FocusId() { return GetDlgCtrlID(GetFocus()); }
  static COLORREF PixelAt(int x, int y);
  static POINT ControlPoint(HWND dialog, INT id, int x, int y);
};

}  // namespace desk16
