#include "platform/user/dialogs/DialogBuilder.h"

#include <algorithm>

#include "platform/api/menu.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/user/controls/DialogNavigator.h"
#include "platform/user/dialogs/DialogUnits.h"
#include "platform/user/dialogs/DialogWindow.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

DialogRequest DialogBuilder::Request(const char* function, HINSTANCE instance, ResourceBytes bytes,
                                     HWND owner, DLGPROC procedure, LPARAM initParam) {
  DialogRequest request;
  request.function = function;
  request.instance = instance;
  request.bytes = bytes;
  request.owner = owner;
  request.procedure = procedure;
  request.initParam = initParam;
  return request;
}

void DialogBuilder::Fail(const DialogRequest& request, const std::string& reason) {
  Diagnostic::Report(std::string(request.function) + ": " + reason);
}

HWND DialogBuilder::CreateFrame(const DialogRequest& request, const DialogTemplate& decoded,
                                const DialogUnits& units) {
  std::string className = decoded.className.empty() ? DialogWindow::kClassName : decoded.className;
  WNDCLASS windowClass;
  if (!GetClassInfo(request.instance, className.c_str(), &windowClass)) {
    Fail(request, "no window class " + Diagnostic::Quoted(className));
    return HWND();
  }
  if (windowClass.cbWndExtra < DLGWINDOWEXTRA) {
    Fail(request, "class " + Diagnostic::Quoted(className) + " keeps fewer than " +
                      std::to_string(DLGWINDOWEXTRA) + " window bytes for a dialog");
    return HWND();
  }
  HMENU menu;
  bool child = (decoded.style & WS_CHILD) != 0;
  if (!decoded.menuName.empty() && !child) {
    menu = LoadMenu(request.instance, decoded.menuName.c_str());
    if (!menu) {
      Fail(request, "no menu " + Diagnostic::Quoted(decoded.menuName));
      return HWND();
    }
  }
  DWORD exStyle = (decoded.style & DS_MODALFRAME) != 0 ? WS_EX_DLGMODALFRAME : 0;
  RECT size = units.PlaceToPixels(0, 0, decoded.width, decoded.height);
  // The class is known, so the window takes the menu bar and releases it with itself.
  HWND dialog = CreateWindowEx(exStyle, className.c_str(), decoded.caption.c_str(),
                               decoded.style & ~WS_VISIBLE, 0, 0, size.right, size.bottom,
                               request.owner, menu, request.instance, nullptr);
  if (!dialog) {
    Fail(request, "the dialog window cannot be made");
  }
  return dialog;
}

// The template places the client area, in dialog units from the owner's client area (from the
// screen with DS_ABSALIGN or without an owner); the frame goes round it. A top-level dialog
// is kept on the screen.
void DialogBuilder::Place(HWND dialog, HWND owner, const DialogTemplate& decoded,
                          const DialogUnits& units) {
  RECT client = units.PlaceToPixels(decoded.x, decoded.y, decoded.width, decoded.height);
  RECT frame;
  GetWindowRect(dialog, &frame);
  POINT clientOrigin = MakePoint(0, 0);
  ClientToScreen(dialog, &clientOrigin);
  RECT inner;
  GetClientRect(dialog, &inner);
  int frameLeft = clientOrigin.x - frame.left;
  int frameTop = clientOrigin.y - frame.top;
  int width = Width(client) + Width(frame) - Width(inner);
  int height = Height(client) + Height(frame) - Height(inner);
  POINT base = MakePoint(0, 0);
  bool child = (decoded.style & WS_CHILD) != 0;
  if (owner && !child && (decoded.style & DS_ABSALIGN) == 0) {
    ClientToScreen(owner, &base);
  }
  int left = base.x + client.left - frameLeft;
  int top = base.y + client.top - frameTop;
  if (!child) {
    left = std::max(0, std::min(left, SystemMetrics::ScreenWidth() - width));
    top = std::max(0, std::min(top, SystemMetrics::ScreenHeight() - height));
  }
  RECT placed = MakeRect(left, top, left + width, top + height);
  SetWindowPos(dialog, HWND(), placed.left, placed.top, static_cast<INT>(Width(placed)),
               static_cast<INT>(Height(placed)), SWP_NOZORDER | SWP_NOACTIVATE);
}

bool DialogBuilder::CreateControls(HWND dialog, const DialogRequest& request,
                                   const DialogTemplate& decoded, const DialogUnits& units) {
  for (const DialogTemplate::Item& item : decoded.items) {
    RECT place = units.PlaceToPixels(item.x, item.y, item.width, item.height);
    DWORD style = (item.style | WS_CHILD) & ~WS_POPUP;
    WindowReference building(dialog);
    HWND control =
        CreateWindowEx(0, item.className.c_str(), item.text.c_str(), style, place.left, place.top,
                       static_cast<INT>(Width(place)), static_cast<INT>(Height(place)), dialog,
                       ChildIdMenu(item.id), request.instance, nullptr);
    if (!building.Alive()) {
      return false;
    }
    if (!control) {
      Fail(request, "control " + std::to_string(item.id) + " of class " +
                        Diagnostic::Quoted(item.className) + " cannot be made");
      return false;
    }
    bool defaultButton =
        item.className == "BUTTON" && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (defaultButton && DialogState::DefaultId(dialog) == 0) {
      DialogState::SetDefaultId(dialog, item.id);
    }
  }
  return true;
}

void DialogBuilder::Initialise(HWND dialog, LPARAM initParam) {
  HWND firstTabStop = DialogNavigator::NextTabStop(dialog, HWND(), Direction::Forward);
  WindowReference::SendResult initialised =
      WindowReference(dialog).Send(WM_INITDIALOG, firstTabStop.Value(), initParam);
  if (initialised.window == nullptr) {
    return;
  }
  LRESULT wantsDefaultFocus = initialised.answer;
  HWND focus = GetFocus();
  if (wantsDefaultFocus != 0) {
    DialogState::SaveFocus(dialog, firstTabStop);
  } else if (focus && IsChild(dialog, focus)) {
    DialogState::SaveFocus(dialog, focus);
  }
}

HWND DialogBuilder::Create(const DialogRequest& request) {
  if (request.owner && !IsWindow(request.owner)) {
    Fail(request, "the owner " + std::to_string(request.owner.Value()) + " is no window");
    return HWND();
  }
  std::string error;
  std::optional<DialogTemplate> decoded =
      DialogTemplate::Decode(request.bytes.data, request.bytes.size, error);
  if (!decoded) {
    Fail(request, "malformed dialog template: " + error);
    return HWND();
  }
  DialogUnits units = DialogUnits::OfSystemFont();
  HWND dialog = CreateFrame(request, *decoded, units);
  if (!dialog) {
    return HWND();
  }
  Place(dialog, request.owner, *decoded, units);
  DialogState::Start(dialog, request.procedure, request.mode);
  if (!CreateControls(dialog, request, *decoded, units)) {
    DestroyWindow(dialog);
    return HWND();
  }
  WindowReference building(dialog);
  Initialise(dialog, request.initParam);
  if (!building.Alive()) {
    return HWND();
  }
  if (request.mode == DialogMode::Modeless && (decoded->style & WS_VISIBLE) != 0) {
    ShowWindow(dialog, SW_SHOWNORMAL);
  }
  return dialog;
}

}  // namespace desk16
