// The text of `dump windows`: one line per window, children indented under their parent, front
// to back:
//   0x0003 class=Desk16Window rect=0,0,480,360 client=4,42,476,356 visible active text="RFL Test"
// Rectangles are left,top,right,bottom on the screen; the flags are those that apply of
// visible, disabled, active, focus, capture, maximized, minimized; the text comes last with
// \", \\ and \xNN escapes.
#pragma once

#include <string>

#include "platform/api/user.h"

namespace desk16 {

class Window;

class WindowDump {
 public:
  static std::string Text();

 private:
  static void DumpWindow(const Window& window, int depth, std::string& out);
  static std::string Flags(const Window& window);
  static std::string Quoted(const std::string& text);
  static std::string RectText(const RECT& rect);
};

std::string DumpWindows();

}  // namespace desk16
