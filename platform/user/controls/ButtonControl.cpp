/*
 * Keeps a button's whole state in one window word: the check value in the low two bits, then flags
 * for pushed, focused, held by the mouse and held by Space. Procedure routes messages to Mouse,
 * Key and ButtonMessage, which change the word through ChangeState and SetState, so a state change
 * asks for a repaint only when the word differs. A completed press goes through Release and then
 * Click, which updates the automatic kinds and tells the parent. Taking the focus, unchecking the
 * group and notifying can each run a procedure that destroys the button.
 */
#include "platform/user/controls/ButtonControl.h"

#include <vector>

#include "platform/user/controls/ButtonPainter.h"
#include "platform/user/controls/ControlParent.h"
#include "platform/user/controls/DialogNavigator.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemClasses.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {
namespace {

bool IsRadio(DWORD kind) {
  return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}
bool IsCheck(DWORD kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
         kind == BS_AUTO3STATE;
}

void Redraw(HWND button) {
  InvalidateRect(button, nullptr, FALSE);
}

}  // namespace

DWORD ButtonControl::Kind(HWND button) {
  return static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & BS_TYPEMASK;
}

WORD ButtonControl::State(HWND button) {
  return GetWindowWord(button, 0);
}

void ButtonControl::SetState(HWND button, WORD state) {
  if (State(button) != state) {
    SetWindowWord(button, 0, state);
    Redraw(button);
  }
}

void ButtonControl::ChangeState(HWND button, WORD set, WORD clear) {
  // Clearing comes before setting, so a bit named in both masks ends up set. SetCheck relies on
  // it: from checked (1) to indeterminate (2) it clears both check bits and sets 2, leaving the
  // flags alone.
  SetState(button, static_cast<WORD>((State(button) & ~clear) | set));
}

UINT ButtonControl::DialogCode(HWND button) {
  DWORD kind = Kind(button);
  if (kind == BS_DEFPUSHBUTTON) {
    return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  }
  if (kind == BS_PUSHBUTTON) {
    return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  }
  if (IsRadio(kind)) {
    return DLGC_BUTTON | DLGC_RADIOBUTTON;
  }
  return kind == BS_GROUPBOX ? DLGC_STATIC : DLGC_BUTTON;
}

// Each button hears BM_SETCHECK, and a procedure of the program's may destroy any of them then:
// the group is held as references, so a button gone before its turn hears nothing.
void ButtonControl::UncheckGroup(HWND button) {
  std::vector<WindowReference> others;
  for (HWND other : DialogNavigator::GroupOf(GetParent(button), button)) {
    // A plain BS_RADIOBUTTON in the same group keeps its check, since the program manages that
    // kind itself.
    if (other != button && Kind(other) == BS_AUTORADIOBUTTON) {
      others.emplace_back(other);
    }
  }
  for (const WindowReference& other : others) {
    other.Send(BM_SETCHECK, BST_UNCHECKED);
  }
}

// The check changes before BN_CLICKED is sent, so a parent that asks for it while handling the
// click gets the new value. Kinds that are not automatic only notify.
void ButtonControl::Click(HWND button) {
  DWORD kind = Kind(button);
  WORD check = State(button) & kCheckMask;
  if (kind == BS_AUTOCHECKBOX) {
    SetCheck(button, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  } else if (kind == BS_AUTO3STATE) {
    // Cycles unchecked (0), checked (1), indeterminate (2) and back to 0.
    SetCheck(button, static_cast<WPARAM>((check + 1) % 3));
  } else if (kind == BS_AUTORADIOBUTTON) {
    // The reference is taken before the other buttons hear anything, because one of their
    // procedures may destroy this button; a dead one must not notify.
    WindowReference self(button);
    SetCheck(button, BST_CHECKED);
    UncheckGroup(button);
    if (!self.Alive()) {
      return;
    }
  }
  ControlParent::Notify(button, BN_CLICKED);
}

void ButtonControl::Release(HWND button) {
  // The capture is given up only while it is still this button's, so that another window's capture
  // is left alone.
  if ((State(button) & kMouseHeld) != 0 && GetCapture() == button) {
    ReleaseCapture();
  }
  ChangeState(button, 0, kPushed | kMouseHeld | kSpaceHeld);
}

LRESULT ButtonControl::Mouse(HWND button, UINT message, LPARAM lParam) {
  RECT client;
  GetClientRect(button, &client);
  bool inside = Contains(client, PointFromParameter(lParam));
  WORD state = State(button);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The window losing the focus may destroy the button, and then the capture must not be set
      // on its handle.
      if (!ControlParent::TakeFocus(button)) {
        return 0;
      }
      SetCapture(button);
      ChangeState(button, kPushed | kMouseHeld, 0);
      return 0;
    case WM_MOUSEMOVE:
      if ((state & kMouseHeld) != 0) {
        // Dragging outside clears only kPushed. kMouseHeld stays, so moving back inside shows the
        // press again, and a release outside ends it without a click.
        ChangeState(button, inside ? kPushed : 0, inside ? 0 : kPushed);
      }
      return 0;
    default:  // WM_LBUTTONUP
      if ((state & kMouseHeld) == 0) {
        return 0;
      }
      // The release comes first, so the parent hears of the click with the capture already free
      // and the button up. Nothing touches the button after Click, which it may not survive.
      Release(button);
      if (inside) {
        Click(button);
      }
      return 0;
  }
}

LRESULT ButtonControl::Key(HWND button, UINT message, WPARAM key) {
  if (key != VK_SPACE) {
    return DefWindowProc(button, message, key, 0);
  }
  WORD state = State(button);
  if (message == WM_KEYDOWN) {
    // Space is ignored while the mouse holds the button; its key-up then finds no kSpaceHeld and
    // does not click. Repeated key-downs set the same bits and cause no repaint.
    if ((state & kMouseHeld) == 0) {
      ChangeState(button, kPushed | kSpaceHeld, 0);
    }
    return 0;
  }
  if ((state & kSpaceHeld) != 0) {
    Release(button);
    Click(button);
  }
  return 0;
}

void ButtonControl::SetCheck(HWND button, WPARAM check) {
  DWORD kind = Kind(button);
  if (!IsRadio(kind) && !IsCheck(kind)) {
    return;
  }
  // Values past the third state count as checked: 5 is stored as 1.
  WORD limited = static_cast<WORD>(check > BST_INDETERMINATE ? BST_CHECKED : check);
  ChangeState(button, limited, kCheckMask);
}

LRESULT ButtonControl::ButtonMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK:
      return State(button) & kCheckMask;
    case BM_SETCHECK:
      SetCheck(button, wParam);
      return 0;
    case BM_GETSTATE:
      // The two held flags stay internal: a checked, focused button pressed by the mouse has the
      // word 0x1D and answers 0x0D.
      return State(button) & (kCheckMask | kPushed | kFocused);
    case BM_SETSTATE:
      ChangeState(button, wParam != 0 ? kPushed : 0, wParam != 0 ? 0 : kPushed);
      return 0;
    default: {  // BM_SETSTYLE
      DWORD style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
      // Only the type bits are replaced; the remaining style bits, such as BS_LEFTTEXT, survive.
      SetWindowLong(button, GWL_STYLE,
                    static_cast<LONG>((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
      if (LOWORD(PackedValue(lParam)) != 0) {
        Redraw(button);
      }
      return 0;
    }
  }
}

void ButtonControl::Register(WindowClassRegistry& registry) {
  // CS_DBLCLKS turns a quick second press into WM_LBUTTONDBLCLK, which Mouse treats as another
  // press, so fast clicking loses none.
  SystemClasses::Register(registry, {.name = kClassName,
                                     .procedure = Procedure,
                                     .style = CS_DBLCLKS,
                                     .windowExtraBytes = kExtraBytes});
}

LRESULT ButtonControl::Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(button);
    case WM_PAINT:
      ButtonPainter::Paint(button);
      return 0;
    case WM_NCHITTEST:
      // A group box only frames its controls; the mouse goes through it.
      return Kind(button) == BS_GROUPBOX ? HTTRANSPARENT
                                         : DefWindowProc(button, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return Kind(button) == BS_GROUPBOX ? 0 : Mouse(button, message, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
      return Key(button, message, wParam);
    case WM_SETFOCUS:
      ChangeState(button, kFocused, 0);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus in the middle of a press abandons it: the capture and the held flags go,
      // and no click follows.
      Release(button);
      ChangeState(button, 0, kFocused);
      return 0;
    case WM_CANCELMODE:
      Release(button);
      return 0;
    case WM_ENABLE:
      Redraw(button);
      return 0;
    case WM_SETTEXT: {
      // The default procedure stores the new text before the repaint is asked for.
      LRESULT result = DefWindowProc(button, message, wParam, lParam);
      Redraw(button);
      return result;
    }
    case BM_GETCHECK:
    case BM_SETCHECK:
    case BM_GETSTATE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
      return ButtonMessage(button, message, wParam, lParam);
    default:
      return DefWindowProc(button, message, wParam, lParam);
  }
}

}  // namespace desk16
