// What the control tests share: a plain top-level window to hold controls, and input fed
// through the window manager as a display would feed it, so Shift and Ctrl are really down.
#pragma once

#include <string>

#include "UserTestSupport.h"
#include "platform/api/controls.h"
#include "platform/api/dialog.h"

namespace desk16 {

class ControlTest : public WindowTest {
 protected:
  void SetUp() override;

  HWND MakeControl(const char* className, DWORD style, RECT rect, UINT id = 100,
                   const char* text = "");
  // Chords such as "shift+left" or "ctrl+insert": the keys go down left to right, then up.
  void Press(const std::string& chord);
  // One WM_CHAR per byte, as characters without a key of their own arrive.
  void Type(const std::string& utf8);
  void Click(POINT client, HWND window);
  void DoubleClick(POINT client, HWND window);
  void Drag(POINT from, POINT to, HWND window);
  std::string TextOf(HWND window);
  // Every string of a list box, in order.
  static std::vector<std::string> ListTexts(HWND list);
  // The WM_COMMAND notification codes the parent heard from control id.
  std::vector<UINT> Notifications(UINT id);
  uint32_t PixelAt(HWND window, POINT client);

  HWND parent;
};

}  // namespace desk16
