/*
 * Supplies the default answers to window messages. Handle looks the window up, answers 0 when
 * there is none, and passes groups of messages to the helpers. Presses and double-clicks on the
 * frame are turned into WM_SYSCOMMAND and sent back to the window, so its own procedure can step
 * in before SystemCommand carries them out. Closing takes the same route: SC_CLOSE sends WM_CLOSE,
 * whose default destroys the window. Since such sends can destroy the window, code that goes on
 * afterwards checks that it is still there.
 */
#include "platform/user/windows/DefaultWindowProcedure.h"

#include "platform/api/gdi.h"
#include "platform/kernel/OutputBuffer.h"
#include "platform/user/windows/FramePainter.h"
#include "platform/user/windows/MenuActivation.h"
#include "platform/user/windows/MoveSizeLoop.h"
#include "platform/user/windows/NonClientFrame.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemKeyCommands.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSwitcher.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

// A class may give a system colour plus one in place of a brush: COLOR_WINDOW + 1 is 6, which
// becomes the brush of colour 5. The added one keeps colour 0 apart from a null brush, and other
// values pass through unchanged.
HBRUSH ResolveClassBrush(HBRUSH background) {
  uint16_t value = background.Value();
  if (value >= 1 && value <= COLOR_COUNT) {
    return GetSysColorBrush(static_cast<INT>(value - 1));
  }
  return background;
}

// Answers 0 when the class has no background, telling the caller that nothing was erased. The
// rectangle is rebuilt from the origin because the device context counts from the client area's
// corner.
LRESULT DefaultWindowProcedure::EraseBackground(Window& window, HDC dc) {
  if (window.Class() == nullptr || !window.Class()->background) {
    return 0;
  }
  RECT client = MakeRect(0, 0, Width(window.Client()), Height(window.Client()));
  FillRect(dc, &client, ResolveClassBrush(window.Class()->background));
  return 1;
}

LRESULT DefaultWindowProcedure::Paint(HWND window) {
  PAINTSTRUCT paint;
  // The pair draws nothing, but BeginPaint validates the update region; without it WM_PAINT would
  // keep coming back.
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  return 0;
}

LRESULT DefaultWindowProcedure::Text(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      LPCSTR text = PointerFromParameter<const char>(lParam);
      window.SetText(text != nullptr ? text : "");
      // An icon shows its text even when its style has no caption, so it is repainted too.
      if (NonClientFrame::HasCaption(window.Style()) ||
          window.Placement() == Placement::Minimized) {
        FramePainter::Paint(window.Handle());
      }
      WindowSystem& system = WindowSystem::Current();
      // The display's title follows the active window only, and there may be no display at all.
      if (system.display != nullptr && system.focus.Active() == window.Handle()) {
        system.display->SetTitle(window.Text());
      }
      return TRUE;
    }
    case WM_GETTEXT:
      // A cut never splits a character, so the copy is still valid text.
      return static_cast<LRESULT>(
          OutputBuffer(PointerFromParameter<char>(lParam), wParam).Copy(window.Text()));
    // WM_GETTEXTLENGTH: the length leaves out the terminator.
    default:
      return static_cast<LRESULT>(window.Text().size());
  }
}

LRESULT DefaultWindowProcedure::NonClient(Window& window, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      RECT* proposed = PointerFromParameter<RECT>(lParam);
      if (proposed != nullptr) {
        *proposed = NonClientFrame::Measure(window, *proposed).client;
      }
      return 0;
    }
    case WM_NCHITTEST: {
      // The message carries screen coordinates while HitTest wants them from the window's corner:
      // with the window at (100, 50), the point (130, 60) becomes (30, 10).
      RECT screen = WindowSystem::Current().tree->ScreenRect(window);
      POINT point = PointFromParameter(lParam);
      return NonClientFrame::HitTest(window,
                                     MakePoint(point.x - screen.left, point.y - screen.top));
    }
    case WM_NCPAINT:
      FramePainter::Paint(window.Handle());
      return 0;
    default:  // WM_NCACTIVATE
      window.SetCaptionActive(wParam != 0);
      if (NonClientFrame::HasCaption(window.Style()) ||
          window.Placement() == Placement::Minimized) {
        FramePainter::Paint(window.Handle());
      }
      // TRUE lets the change of activation go ahead.
      return TRUE;
  }
}

LRESULT DefaultWindowProcedure::SystemCommand(HWND window, WPARAM command, LPARAM lParam) {
  // The low four bits carry a hit code or a sizing edge and are masked off to find the command:
  // SC_MOVE | HTCAPTION, 0xF012, is handled as SC_MOVE, 0xF010. The menus and the move loop still
  // get the whole value, as they may need those bits.
  switch (command & SC_COMMAND_MASK) {
    case SC_CLOSE:
      SendMessage(window, WM_CLOSE, 0, 0);
      return 0;
    case SC_MINIMIZE:
      ShowWindow(window, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(window, SW_SHOWMAXIMIZED);
      return 0;
    case SC_RESTORE:
      RestoreUnlessRefused(window);
      return 0;
    case SC_KEYMENU:
    case SC_MOUSEMENU:
      WindowSystem::Current().menus.Run(window, command, lParam);
      return 0;
    case SC_MOVE:
    case SC_SIZE:
      MoveSizeLoop::Run(window, command, PointFromParameter(lParam));
      return 0;
    case SC_NEXTWINDOW:
      WindowSwitcher::NextWindow(window);
      return 0;
    case SC_PREVWINDOW:
      WindowSwitcher::PreviousWindow(window);
      return 0;
    case SC_TASKLIST:
      // There is no task list to show.
      MessageBeep(MB_OK);
      return 0;
    default:
      return 0;
  }
}

// An icon may refuse to be opened, and may destroy itself while it is asked.
void DefaultWindowProcedure::RestoreUnlessRefused(HWND window) {
  WindowReference self(window);
  // Only an icon is asked; for other windows the test stops at IsIconic and the restore goes
  // ahead.
  if (!IsIconic(window) || self.Send(WM_QUERYOPEN).answer != 0) {
    if (self.Alive()) {
      ShowWindow(window, SW_RESTORE);
    }
  }
}

// Turns the part of the frame that was hit into a system command. Hits with no command, such as
// the client area, answer 0.
LRESULT DefaultWindowProcedure::NonClientButtonDown(HWND window, INT hit, LPARAM lParam) {
  Window* target = WindowSystem::Current().tree->Find(window);
  bool maximized = target != nullptr && target->Placement() == Placement::Maximized;
  switch (hit) {
    case HTCAPTION:
      if (target != nullptr && target->Placement() == Placement::Minimized) {
        return IconPressed(window, lParam);
      }
      return SendMessage(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
    case HTMENU:
    case HTSYSMENU:
      return SendMessage(window, WM_SYSCOMMAND, static_cast<WPARAM>(SC_MOUSEMENU | hit), lParam);
    case HTMINBUTTON:
      return SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
    case HTMAXBUTTON:
      return SendMessage(window, WM_SYSCOMMAND, maximized ? SC_RESTORE : SC_MAXIMIZE, lParam);
    default:
      // The edge codes run without gaps from HTLEFT, 10, to HTBOTTOMRIGHT, 17, so they map to
      // SC_SIZE + 1 up to SC_SIZE + 8. Code that reads the edge back relies on this order.
      if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) {
        return SendMessage(window, WM_SYSCOMMAND, static_cast<WPARAM>(SC_SIZE + (hit - HTLEFT + 1)),
                           lParam);
      }
      return 0;
  }
}

// An icon dragged moves; an icon clicked without being dragged opens its system menu.
LRESULT DefaultWindowProcedure::IconPressed(HWND window, LPARAM lParam) {
  RECT before;
  GetWindowRect(window, &before);
  // The move runs to its end inside this send, so the rectangles before and after can be compared.
  // The window may be destroyed meanwhile, and then there is nothing left to measure or open a
  // menu for.
  if (WindowReference(window).Send(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam).window == nullptr) {
    return 0;
  }
  RECT after;
  GetWindowRect(window, &after);
  if (SameRect(before, after)) {
    SendMessage(window, WM_SYSCOMMAND, static_cast<WPARAM>(SC_MOUSEMENU | HTSYSMENU), lParam);
  }
  return 0;
}

LRESULT DefaultWindowProcedure::NonClientDoubleClick(HWND window, INT hit) {
  Window* target = WindowSystem::Current().tree->Find(window);
  if (target == nullptr) {
    return 0;
  }
  if (hit == HTSYSMENU) {
    return SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  // Restoring is tested before maximizing: a maximized window usually has the maximize box too,
  // and would otherwise be told to maximize again instead of going back to its normal size.
  if (hit == HTCAPTION && target->Placement() != Placement::Normal) {
    return SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  }
  if (hit == HTCAPTION && (target->Style() & WS_MAXIMIZEBOX) != 0) {
    return SendMessage(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  }
  return 0;
}

// Menu activation hears of each key before the system key commands do, because a command may run
// at length or destroy the window. An ordinary WM_KEYDOWN is reported as well, so that it knows
// another key came between.
LRESULT DefaultWindowProcedure::Keys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MenuActivation& menus = WindowSystem::Current().menus;
  switch (message) {
    case WM_SYSKEYDOWN:
      menus.SystemKeyDown(wParam, lParam);
      SystemKeyCommands::KeyDown(window, wParam, lParam);
      break;
    case WM_SYSKEYUP:
      menus.SystemKeyUp(window, wParam);
      break;
    case WM_SYSCHAR:
      menus.SystemCharacter(window, wParam, lParam);
      break;
    default:  // WM_KEYDOWN
      menus.KeyDown();
      SystemKeyCommands::KeyDown(window, wParam, lParam);
      break;
  }
  return 0;
}

LRESULT DefaultWindowProcedure::Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = WindowSystem::Current().tree->Find(handle);
  if (window == nullptr) {
    return 0;
  }
  switch (message) {
    // TRUE is the consenting answer to these three: creation goes on, the session may end, and an
    // icon may be opened.
    case WM_NCCREATE:
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    case WM_NCCALCSIZE:
    case WM_NCHITTEST:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
      return NonClient(*window, message, wParam, lParam);
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return Text(*window, message, wParam, lParam);
    case WM_ACTIVATE:
      // A window activated as an icon does not take the keyboard focus, since its client area is
      // not showing.
      if (wParam != WA_INACTIVE && window->Placement() != Placement::Minimized) {
        SetFocus(handle);
      }
      return 0;
    case WM_ERASEBKGND:
      return EraseBackground(*window, HDC(wParam));
    case WM_PAINT:
      return Paint(handle);
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_SYSCOMMAND:
      return SystemCommand(handle, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      return NonClientButtonDown(handle, static_cast<INT>(wParam), lParam);
    case WM_NCLBUTTONDBLCLK:
      return NonClientDoubleClick(handle, static_cast<INT>(wParam));
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return Keys(handle, message, wParam, lParam);
    default:
      return 0;
  }
}

}  // namespace desk16
