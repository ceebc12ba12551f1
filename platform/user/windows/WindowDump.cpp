/*
 * Writes the window tree as text by walking it depth first: Text starts at each top-level window,
 * and DumpWindow adds one line and then calls itself for the children. It reads the current
 * WindowSystem and changes nothing. The desktop gets no line of its own.
 */
#include "platform/user/windows/WindowDump.h"

#include <cstdio>

#include "platform/user/windows/DumpText.h"
#include "platform/user/windows/WindowClassRegistry.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

std::string WindowDump::RectText(const RECT& rect) {
  char text[64];
  // Four ints of at most 11 characters, three commas and the final zero need 48 bytes, so 64 are
  // enough.
  std::snprintf(text, sizeof text, "%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

std::string WindowDump::Quoted(const std::string& text) {
  std::string quoted = "\"";
  quoted += EscapeDumpText(text, "\"");
  quoted += '"';
  return quoted;
}

std::string WindowDump::Flags(const Window& window) {
  WindowSystem& system = WindowSystem::Current();
  std::string flags;
  // Each flag brings its own leading space, so a window without flags adds nothing and the line
  // keeps single spaces.
  auto add = [&](bool present, const char* name) {
    if (present) {
      flags += ' ';
      flags += name;
    }
  };
  add(window.IsVisibleStyle(), "visible");
  add(window.IsDisabledStyle(), "disabled");
  add(system.focus.Active() == window.Handle(), "active");
  add(system.focus.Focus() == window.Handle(), "focus");
  add(system.focus.Capture() == window.Handle(), "capture");
  add(window.Placement() == Placement::Maximized, "maximized");
  add(window.Placement() == Placement::Minimized, "minimized");
  return flags;
}

void WindowDump::DumpWindow(const Window& window, int depth, std::string& out) {
  WindowSystem& system = WindowSystem::Current();
  char handle[16];
  std::snprintf(handle, sizeof handle, "0x%04X", window.Handle().Value());
  out += std::string(static_cast<size_t>(depth) * 2, ' ');
  out += handle;
  out += " class=" + (window.Class() != nullptr ? window.Class()->name : std::string());
  // The window stores its rectangles relative to its parent, so the tree converts them to screen
  // coordinates first.
  out += " rect=" + RectText(system.tree->ScreenRect(window));
  out += " client=" + RectText(system.tree->ScreenClient(window));
  out += Flags(window);
  out += " text=" + Quoted(window.Text()) + "\n";
  for (HWND child : window.Children()) {
    // A handle the tree no longer knows is skipped, along with anything below it.
    if (const Window* found = system.tree->Find(child)) {
      DumpWindow(*found, depth + 1, out);
    }
  }
}

std::string WindowDump::Text() {
  WindowSystem& system = WindowSystem::Current();
  std::string out;
  for (HWND window : system.tree->TopLevelWindows()) {
    if (const Window* found = system.tree->Find(window)) {
      DumpWindow(*found, 0, out);
    }
  }
  return out;
}

std::string DumpWindows() {
  return WindowDump::Text();
}

}  // namespace desk16
