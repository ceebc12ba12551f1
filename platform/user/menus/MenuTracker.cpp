/*
 * Runs a menu from the command that opens it to the choice it yields, in a message loop of its
 * own. Track collects the titles, starts from mouse or keyboard, loops, and lets Finish undo
 * everything and post the choice. Handlers share the lit title, the stack of open drop-downs and a
 * state that says how the next release or key is taken. Messages sent to the owner run program
 * code that may change menus or destroy windows, so handles and items are looked up again after a
 * send.
 */
#include "platform/user/menus/MenuTracker.h"

#include "platform/api/menu.h"
#include "platform/user/menus/DropDownPainter.h"
#include "platform/user/menus/Menu.h"
#include "platform/user/menus/MenuBarLayout.h"
#include "platform/user/menus/MenuLabel.h"
#include "platform/user/menus/MenuSystem.h"
#include "platform/user/menus/SystemMenu.h"
#include "platform/user/windows/FramePainter.h"
#include "platform/user/windows/NonClientFrame.h"
#include "platform/user/windows/RectMath.h"
#include "platform/user/windows/SystemMetrics.h"
#include "platform/user/windows/WindowReference.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// The tracking under way; there is one at a time.
MenuTracker* Current() {
  return MenuSystem::Current().Tracking();
}

// Mouse input the router hands over while tracking runs waits in the queue under this number,
// wParam the mouse message it stands for and lParam the point on the screen.
constexpr UINT kMenuMouse = 0x0390;

// Loop uses this last, to swallow input that has no handler, such as dead characters, instead of
// dispatching it to a window.
bool IsInput(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR) ||
         (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool IsMouse(UINT message) {
  return message == kMenuMouse || (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

UINT MouseMessageFor(const MouseInput& input) {
  if (input.kind == MouseEventKind::Move) {
    return WM_MOUSEMOVE;
  }
  UINT down = input.button == MouseButton::Left    ? WM_LBUTTONDOWN
              : input.button == MouseButton::Right ? WM_RBUTTONDOWN
                                                   : WM_MBUTTONDOWN;
  // Each button's up message is numbered one above its down message: WM_LBUTTONDOWN is 0x0201 and
  // WM_LBUTTONUP 0x0202.
  return input.kind == MouseEventKind::Press ? down : down + 1;
}

// Enter and Esc act as keys here; the characters they make would reach the window once a
// choice or the last Esc has ended the tracking.
bool MakesNoCharacterInMenus(WPARAM key) {
  return key == VK_RETURN || key == VK_ESCAPE;
}

// Either flag alone is enough to keep an item from being chosen or opened; such an item can still
// be selected.
bool IsEnabled(const MenuItem& item) {
  return (item.flags & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace

bool MenuTracker::OwnerAlive() const {
  return owner_.Alive();
}

void MenuTracker::Track(HWND window, WPARAM command, LPARAM lParam) {
  Window* topLevel = WindowSystem::Current().tree->Find(window);
  // A menu command that arrives while a menu is already being tracked is dropped, which keeps the
  // loops from nesting.
  if (Current() != nullptr || topLevel == nullptr) {
    return;
  }
  MenuTracker tracker{WindowReference(*topLevel)};
  tracker.CollectTitles();
  // The low bits of a system command are masked off before comparing. What lParam holds depends on
  // the command: a screen point for the mouse, a character for the keyboard.
  bool started = (command & SC_COMMAND_MASK) == SC_MOUSEMENU
                     ? tracker.StartFromMouse(PointFromParameter(lParam))
                     : tracker.StartFromKeyboard(lParam);
  if (started) {
    tracker.Loop();
  }
  // Runs even when the start failed, since Begin may have installed the tracker before the owner
  // vanished. Finish itself returns at once if Begin was not reached.
  tracker.Finish();
}

void MenuTracker::CollectTitles() {
  WindowSystem& system = WindowSystem::Current();
  Window* window = owner_.Get();
  RECT screen = system.tree->ScreenRect(*window);
  systemMenu_ = SystemMenu::Of(*window);
  if (systemMenu_) {
    // An icon opens its system menu from the icon itself.
    RECT box = window->Placement() == Placement::Minimized
                   ? MakeRect(0, 0, Width(screen), Height(screen))
                   : NonClientFrame::MeasureOwn(*window).systemBox;
    // The system menu must go in first: StartFromKeyboard recognises it by looking only at the
    // front of the list.
    titles_.push_back(Title{0, TitleKind::System, Offset(box, screen.left, screen.top)});
  }
  if (!window->HasMenuBar() || window->Placement() == Placement::Minimized) {
    return;
  }
  bar_ = window->Menu();
  HDC dc = GetWindowDC(owner_.Handle());
  for (const MenuBarTitle& title : MenuBarLayout::Titles(*window, dc)) {
    // Layout rectangles are relative to the window, while mouse points are on the screen, so each
    // is shifted by the window's corner: a title at 10 in a window at 200 is kept as 210.
    titles_.push_back(
        Title{title.position, TitleKind::Bar, Offset(title.rect, screen.left, screen.top)});
  }
  ReleaseDC(owner_.Handle(), dc);
}

bool MenuTracker::Begin() {
  WindowSystem& system = WindowSystem::Current();
  MenuSystem::Current().SetTracking(this);
  // The filter holds a pointer to this tracker, which lives on the stack of Track. Finish must
  // therefore put the previous filter back before Track returns.
  previousFilter_ = system.input.SetMouseFilter([this](const MouseInput& mouse) {
    PostMouse(MouseMessageFor(mouse), mouse.screen);
    return true;
  });
  // The menu takes the mouse for as long as it runs.
  if (GetCapture()) {
    ReleaseCapture();
  }
  // Sent last because the owner's handler may destroy the window. An empty window in the result
  // makes the start fail, with the tracker already installed for Finish to remove.
  return owner_.Send(WM_INITMENU, (bar_ ? bar_ : systemMenu_).Value()).window != nullptr;
}

bool MenuTracker::StartFromMouse(POINT screen) {
  int index = TitleAt(screen);
  if (index < 0 || !Begin()) {
    return false;
  }
  source_ = Source::Mouse;
  // A release may already wait in the queue; with none to come, the menu stays open.
  state_ =
      GetKeyState(VK_LBUTTON) < 0 || ReleaseWaiting() ? State::ButtonDown : State::DropDownOpen;
  // The state is settled before anything opens, because OpenTitle keeps ButtonDown but replaces
  // any other state with DropDownOpen.
  SelectTitle(index);
  if (TitleNumbered(index).IsSystem()) {
    // The press that opened the system menu counts as the first half of a double-click, which
    // OnPress completes.
    systemPressTime_ = static_cast<DWORD>(GetMessageTime());
  }
  OpenTitle(FirstItem::None);
  return true;
}

bool MenuTracker::ReleaseWaiting() {
  MSG message;
  for (UINT release : {WM_LBUTTONUP, WM_NCLBUTTONUP}) {
    // PM_NOREMOVE leaves the release in the queue for Loop to handle. The message number is
    // compared as well because PeekMessage also returns WM_QUIT, whatever the filter.
    if (PeekMessage(&message, HWND(), release, release, PM_NOREMOVE) &&
        message.message == release) {
      return true;
    }
  }
  return false;
}

bool MenuTracker::StartFromKeyboard(LPARAM lParam) {
  char character = static_cast<char>(PackedValue(lParam) & 0xFF);
  // Indexes into titles_, with -1 for none. A system box and two bar titles give system 0 and
  // firstBar 1; two bar titles alone give -1 and 0; the box alone gives 0 and -1.
  int system = titles_.empty() || !titles_.front().IsSystem() ? -1 : 0;
  int firstBar = titles_.size() > static_cast<size_t>(system + 1) ? system + 1 : -1;
  // A menu key for a window without that menu is a mistake the user hears.
  if ((character == ' ' && system < 0) || (character != 0 && titles_.empty())) {
    MessageBeep(MB_OK);
    return false;
  }
  if (titles_.empty() || !Begin()) {
    return false;
  }
  state_ = State::BarSelected;
  if (character == 0) {
    // Alt alone or F10 lights the first title, or the system-menu box without a bar.
    SelectTitle(firstBar >= 0 ? firstBar : system);
  } else if (character == ' ') {
    SelectTitle(system);
    OpenTitle(FirstItem::Selected);
  } else {
    // The owner may be asked about an unknown character here. If no title is lit afterwards, there
    // is nothing to track.
    OnTitleMnemonic(character);
    if (title_ < 0) {
      Leave();
    }
  }
  // A mnemonic on a title without a drop-down has already made its choice by now. The loop is then
  // skipped, and Finish still posts the command.
  return Running();
}

void MenuTracker::Loop() {
  MSG message;
  while (Running()) {
    if (!GetMessage(&message, HWND(), 0, 0)) {
      // The quit message was meant for the program's own loop, so it is posted again before this
      // one ends.
      PostQuitMessage(static_cast<INT>(message.wParam));
      Leave();
      return;
    }
    UINT kind = message.message;
    if (IsMouse(kind)) {
      OnMouse(message);
    } else if (kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN) {
      if (!MakesNoCharacterInMenus(message.wParam)) {
        // The character this makes comes back through the queue as WM_CHAR or WM_SYSCHAR and
        // reaches OnCharacter on a later pass.
        TranslateMessage(&message);
      }
      OnKeyDown(message.wParam, message.lParam);
    } else if (kind == WM_KEYUP || kind == WM_SYSKEYUP) {
      OnKeyUp(message.wParam);
    } else if (kind == WM_CHAR || kind == WM_SYSCHAR) {
      OnCharacter(static_cast<char>(message.wParam));
    } else if (!IsInput(kind)) {
      // Painting, timers and other messages that are not input still go to their windows while the
      // menu is open.
      DispatchMessage(&message);
    }
  }
}

// 1. The menus leave the screen and the bar goes back to plain.
// 2. The mouse goes back to the windows, and the owner hears that tracking is over.
// 3. What the menus covered is painted again, and only then does the choice go out.
void MenuTracker::Finish() {
  // Only a tracker that Begin installed has anything to undo.
  if (Current() != this) {
    return;
  }
  dropDowns_.CloseFrom(0);
  int lit = title_;
  // Cleared before the repaint because the painters ask this tracker which title is lit. The old
  // index is kept aside to know which one to draw plain.
  title_ = -1;
  RepaintTitle(lit);
  WindowSystem& system = WindowSystem::Current();
  system.input.SetMouseFilter(std::move(previousFilter_));
  MenuSystem::Current().SetTracking(nullptr);
  // Must follow the return of the previous filter; while this tracker's own was in place, more of
  // these messages could still be posted.
  DropWaitingMouse();
  // Flags of 0xFFFF with no menu are the standard sign that the menu has closed.
  owner_.Send(WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
  PaintUncovered();
  // The sends and paints above run program code, so the owner may be gone by now.
  if (choice_ && OwnerAlive()) {
    PostMessage(owner_.Handle(), choice_->message, choice_->id, 0);
  }
}

// The quit message passes every filter: it is put back for the loop it was meant for.
void MenuTracker::DropWaitingMouse() {
  MSG message;
  while (PeekMessage(&message, HWND(), kMenuMouse, kMenuMouse, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<INT>(message.wParam));
      return;
    }
  }
}

void MenuTracker::PaintUncovered() {
  // Every window paints once at most; one that never validates cannot hold the choice back.
  size_t rounds = WindowSystem::Current().tree->Count();
  MSG paint;
  while (rounds-- > 0 && PeekMessage(&paint, HWND(), WM_PAINT, WM_PAINT, PM_REMOVE)) {
    if (paint.message == WM_QUIT) {
      PostQuitMessage(static_cast<INT>(paint.wParam));
      return;
    }
    DispatchMessage(&paint);
  }
}

// Keyboard.

void MenuTracker::OnKeyDown(UINT key, LPARAM lParam) {
  source_ = Source::Keyboard;
  // After a press outside the menus, any key ends the tracking as the button's release would, and
  // does nothing else.
  if (state_ == State::Dismissing) {
    Leave();
    return;
  }
  // Alt and F10 leave when they come up, as they opened the bar when they came up.
  bool repeat = (PackedValue(lParam) & (1u << 30)) != 0;
  if (key == VK_MENU || key == VK_F10) {
    // Bit 30 is set when the key was already down. A fresh press arms the key, and its repeats
    // keep it armed. Repeats of an Alt held since before tracking do not arm it, so letting go of
    // Alt after Alt+letter leaves the menu open.
    leavingKey_ = leavingKey_ == key || !repeat ? std::optional<UINT>(key) : std::nullopt;
    return;
  }
  // Any other key disarms Alt and F10: Alt down, Right, Alt up moves along the bar without
  // leaving.
  leavingKey_.reset();
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
      OnLeftRight(key == VK_LEFT ? -1 : 1);
      break;
    case VK_UP:
    case VK_DOWN:
      if (dropDowns_.Empty()) {
        OpenTitle(FirstItem::Selected);
      } else {
        MoveInDropDown(key == VK_UP ? -1 : 1);
      }
      break;
    case VK_RETURN:
      OnEnter();
      break;
    case VK_ESCAPE:
      OnEscape();
      break;
    default:
      break;
  }
}

void MenuTracker::OnKeyUp(UINT key) {
  if (leavingKey_ == key) {
    Leave();
  }
  // The release of any key disarms, so only an uninterrupted press and release of Alt or F10
  // leaves.
  leavingKey_.reset();
}

void MenuTracker::OnCharacter(char character) {
  // The cast keeps characters above 0x7F from turning negative, where char is signed, and being
  // dropped as control characters.
  if (static_cast<unsigned char>(character) < 0x20) {
    return;
  }
  if (dropDowns_.Empty()) {
    OnTitleMnemonic(character);
  } else {
    OnItemMnemonic(character);
  }
}

void MenuTracker::OnTitleMnemonic(char character) {
  for (size_t index = 0; index < titles_.size(); ++index) {
    // BarItem gives null for the system title, so the box takes no part in mnemonics.
    const MenuItem* item = BarItem(index);
    if (item != nullptr && MenuLabel(item->text).Matches(character)) {
      ActivateTitle(static_cast<int>(index));
      return;
    }
  }
  AskMenuCharacter(character, bar_, 0, std::nullopt);
}

void MenuTracker::OnItemMnemonic(char character) {
  size_t depth = dropDowns_.Depth() - 1;
  OpenDropDown& deepest = dropDowns_.At(depth);
  Menu* menu = DropDownStack::MenuOf(deepest);
  for (size_t position = 0; menu != nullptr && position < menu->Count(); ++position) {
    const MenuItem& item = menu->At(position);
    // The first match wins, even if it is grayed; Activate then selects it without choosing it.
    if (!item.IsSeparator() && MenuLabel(item.text).Matches(character)) {
      Activate(depth, static_cast<int>(position), FirstItem::Selected);
      return;
    }
  }
  UINT flags = MF_POPUP | (InSystemMenu() ? MF_SYSMENU : 0);
  AskMenuCharacter(character, deepest.menu, flags, depth);
}

// The owner may know the character: its answer's high word is 2 to take the item in the low
// word, 1 to close the menu, 0 to beep.
void MenuTracker::AskMenuCharacter(char character, HMENU menu, UINT flags,
                                   std::optional<size_t> depth) {
  // The character is widened without its sign. The flags go in the low word of lParam and the menu
  // in the high word.
  WindowReference::SendResult asked =
      owner_.Send(WM_MENUCHAR, static_cast<uint8_t>(character),
                  MAKELPARAM(static_cast<WORD>(flags), menu.Value()));
  if (asked.window == nullptr) {
    return;
  }
  // An answer of 0x00020003 has 2 in its high word and 3 in its low word, so it takes the item at
  // position 3.
  WORD position = LOWORD(PackedValue(asked.answer));
  switch (HIWORD(PackedValue(asked.answer))) {
    case 2:
      if (depth) {
        Activate(*depth, position, FirstItem::Selected);
      } else {
        // The owner answers with a menu position, which differs from the title index when a system
        // box comes first. An unknown position becomes -1, which ActivateTitle ignores.
        ActivateTitle(TitleAtPosition(position));
      }
      return;
    case 1:
      Leave();
      return;
    default:
      MessageBeep(MB_OK);
      return;
  }
}

// In a drop-down: Right opens the selected item's drop-down; otherwise both move a column;
// with no column that way Left closes a nested drop-down, and else both go to the neighbour
// title's drop-down.
void MenuTracker::OnLeftRight(int step) {
  if (!dropDowns_.Empty()) {
    size_t depth = dropDowns_.Depth() - 1;
    OpenDropDown& deepest = dropDowns_.At(depth);
    const MenuItem* item = SelectedItem(deepest);
    if (step > 0 && item != nullptr && item->IsPopup() && IsEnabled(*item)) {
      OpenNested(FirstItem::Selected);
      return;
    }
    Menu* menu = DropDownStack::MenuOf(deepest);
    int beside = menu != nullptr ? deepest.layout.Beside(*menu, deepest.selected, step) : -1;
    if (beside >= 0) {
      SelectItem(depth, beside);
      return;
    }
    if (step < 0 && dropDowns_.Depth() > 1) {
      // Closing only the deepest level uncovers its parent, where the item that opened it is still
      // selected.
      dropDowns_.CloseFrom(depth);
      return;
    }
    // MoveAcrossTitles leaves the state at BarSelected, so a title without a drop-down just stays
    // lit when OpenTitle finds nothing to open.
    MoveAcrossTitles(step);
    OpenTitle(FirstItem::Selected);
    return;
  }
  MoveAcrossTitles(step);
}

void MenuTracker::MoveAcrossTitles(int step) {
  int count = static_cast<int>(titles_.size());
  dropDowns_.CloseFrom(0);
  // The remainder of a negative number is negative in C++, hence the added count: with four
  // titles, one step left of 0 is (-1 + 4) % 4 = 3. The count is not zero, as tracking does not
  // start without titles.
  SelectTitle(((title_ + step) % count + count) % count);
  state_ = State::BarSelected;
}

void MenuTracker::MoveInDropDown(int step) {
  size_t depth = dropDowns_.Depth() - 1;
  OpenDropDown& deepest = dropDowns_.At(depth);
  Menu* menu = DropDownStack::MenuOf(deepest);
  if (menu == nullptr || menu->Count() == 0) {
    return;
  }
  int count = static_cast<int>(menu->Count());
  // With nothing selected, Down begins at the first item and Up at the last. Otherwise the start
  // may lie one past either end, which FirstSelectable wraps round.
  int from = deepest.selected < 0 ? (step > 0 ? 0 : count - 1) : deepest.selected + step;
  SelectItem(depth, FirstSelectable(*menu, from, step));
}

void MenuTracker::OnEnter() {
  if (dropDowns_.Empty()) {
    ActivateTitle(title_);
    return;
  }
  size_t depth = dropDowns_.Depth() - 1;
  // With nothing selected in the drop-down, Enter does nothing and the menu stays open.
  if (dropDowns_.At(depth).selected >= 0) {
    Activate(depth, dropDowns_.At(depth).selected, FirstItem::Selected);
  }
}

void MenuTracker::OnEscape() {
  if (dropDowns_.Empty()) {
    Leave();
    return;
  }
  // Esc goes back one level at a time: a nested drop-down to its parent, the last one to the lit
  // bar, and the bar out of the menu.
  dropDowns_.CloseFrom(dropDowns_.Depth() - 1);
  if (!dropDowns_.Empty()) {
    state_ = State::DropDownOpen;
    return;
  }
  // An icon has no bar to leave lit: with its system menu closed, tracking is over.
  Window* owner = owner_.Get();
  state_ = owner != nullptr && owner->Placement() == Placement::Minimized ? State::Idle
                                                                          : State::BarSelected;
}

// Mouse.

void MenuTracker::PostMouse(UINT message, POINT screen) {
  WindowSystem& system = WindowSystem::Current();
  Window* owner = owner_.Get();
  if (owner != nullptr) {
    // The filter only queues the event, so the menu work happens in Loop, in turn with the keys.
    // With the owner gone the event is dropped.
    system.queue.Post(
        system.NewMessage(owner->Handle(), kMenuMouse, message, PointParameter(screen)),
        owner->Serial());
  }
}

void MenuTracker::OnMouse(const MSG& message) {
  UINT kind = message.message;
  POINT screen = message.pt;
  if (kind == kMenuMouse) {
    kind = message.wParam;
    screen = PointFromParameter(message.lParam);
  } else if (kind >= WM_NCMOUSEMOVE && kind <= WM_NCMBUTTONDBLCLK) {
    // The two ranges run in the same order: WM_NCLBUTTONDOWN, 0x00A1, becomes 0x0201, which is
    // WM_LBUTTONDOWN.
    kind = kind - WM_NCMOUSEMOVE + WM_MOUSEMOVE;  // what waited from before tracking began
  }
  bool press = kind == WM_LBUTTONDOWN || kind == WM_LBUTTONDBLCLK || kind == WM_RBUTTONDOWN ||
               kind == WM_RBUTTONDBLCLK || kind == WM_MBUTTONDOWN || kind == WM_MBUTTONDBLCLK;
  bool release = kind == WM_LBUTTONUP || kind == WM_RBUTTONUP || kind == WM_MBUTTONUP;
  if (state_ == State::Dismissing) {
    if (release) {
      Leave();  // the release of the press that closed the menus goes nowhere either
    }
    return;
  }
  if (kind == WM_MOUSEMOVE) {
    OnMove(screen);
  } else if (press) {
    // Presses of all three buttons go through, since any of them closes the menus from outside. Of
    // the releases, only the left one can choose an item.
    OnPress(screen, message.time, kind == WM_LBUTTONDOWN || kind == WM_LBUTTONDBLCLK);
  } else if (kind == WM_LBUTTONUP) {
    OnRelease(screen);
  }
}

void MenuTracker::OnPress(POINT screen, DWORD time, bool left) {
  source_ = Source::Mouse;
  leavingKey_.reset();
  // Drop-downs are tested as well as titles, and below they take precedence where the two overlap.
  DropDownHit hit = dropDowns_.HitTest(screen);
  int index = TitleAt(screen);
  if (hit.depth < 0 && index < 0) {
    // A press outside every menu closes them and does nothing else.
    dropDowns_.CloseFrom(0);
    SelectTitle(-1);
    state_ = State::Dismissing;
    return;
  }
  if (!left) {
    return;
  }
  if (hit.depth >= 0) {
    state_ = State::ButtonDown;
    FollowItem(hit);
    return;
  }
  if (index == title_ && !dropDowns_.Empty()) {
    // Unsigned subtraction stays right when the millisecond clock wraps: 5 - 0xFFFFFFFB is 10.
    bool doubleClick =
        systemPressTime_ && time - *systemPressTime_ <= SystemMetrics::kDoubleClickMilliseconds;
    if (TitleNumbered(index).IsSystem() && doubleClick) {
      // A double-click on the system-menu box closes the window; on an icon it restores it.
      choice_ = Choice{WM_SYSCOMMAND, IsIconic(owner_.Handle()) ? SC_RESTORE : SC_CLOSE};
    }
    // A second press on the title whose drop-down is open closes the menu, with a choice only for
    // the double-click above.
    Leave();
    return;
  }
  // Set before OpenTitle, which leaves ButtonDown alone, so that the release of this press reaches
  // OnRelease.
  state_ = State::ButtonDown;
  systemPressTime_ = TitleNumbered(index).IsSystem() ? std::optional(time) : std::nullopt;
  dropDowns_.CloseFrom(0);
  SelectTitle(index);
  OpenTitle(FirstItem::None);
}

void MenuTracker::FollowItem(const DropDownHit& hit) {
  size_t depth = static_cast<size_t>(hit.depth);
  // While the pointer stays on the selected item nothing is done, so its nested drop-down is not
  // closed and reopened on every move.
  if (hit.item < 0 || dropDowns_.At(depth).selected == hit.item) {
    return;
  }
  Menu* menu = DropDownStack::MenuOf(dropDowns_.At(depth));
  size_t position = static_cast<size_t>(hit.item);
  // The program may have taken items away since the drop-down opened.
  if (menu == nullptr || position >= menu->Count() || menu->At(position).IsSeparator()) {
    // A separator is never selected: over it, nothing in its drop-down is.
    dropDowns_.CloseFrom(depth + 1);
    dropDowns_.Select(depth, -1);
    return;
  }
  dropDowns_.CloseFrom(depth + 1);
  SelectItem(depth, hit.item);
  const MenuItem* item = SelectedItem(dropDowns_.At(depth));
  // Selecting the item told the owner, whose code may have ended the tracking or changed the item,
  // so both are checked again before opening.
  if (item != nullptr && item->IsPopup() && IsEnabled(*item) && Running()) {
    OpenNested(FirstItem::None);
  }
}

void MenuTracker::OnMove(POINT screen) {
  // A bar that is merely lit does not follow the pointer.
  if (state_ != State::ButtonDown && state_ != State::DropDownOpen) {
    return;
  }
  source_ = Source::Mouse;
  DropDownHit hit = dropDowns_.HitTest(screen);
  if (hit.depth >= 0) {
    FollowItem(hit);
    return;
  }
  int index = TitleAt(screen);
  if (index >= 0) {
    // Resting on the title already lit leaves its drop-down as it is.
    if (index != title_) {
      dropDowns_.CloseFrom(0);
      SelectTitle(index);
      OpenTitle(FirstItem::None);
    }
    return;
  }
  // Off the menus with the button down, nothing in the deepest drop-down is selected.
  if (state_ == State::ButtonDown && !dropDowns_.Empty()) {
    size_t depth = dropDowns_.Depth() - 1;
    if (dropDowns_.At(depth).selected >= 0) {
      dropDowns_.Select(depth, -1);
    }
  }
}

void MenuTracker::OnRelease(POINT screen) {
  if (state_ != State::ButtonDown) {
    return;
  }
  // Brings the selection up to the point of release first, in case no move was reported there.
  OnMove(screen);
  DropDownHit hit = dropDowns_.HitTest(screen);
  if (hit.depth >= 0) {
    const MenuItem* item =
        hit.item >= 0 && dropDowns_.At(static_cast<size_t>(hit.depth)).selected == hit.item
            ? SelectedItem(dropDowns_.At(static_cast<size_t>(hit.depth)))
            : nullptr;
    // Releasing on a drop-down item, a separator or a grayed item chooses nothing and leaves the
    // menus open for a second click.
    if (item != nullptr && !item->IsPopup() && !item->IsSeparator() && IsEnabled(*item)) {
      Choose(*item);
      return;
    }
    state_ = State::DropDownOpen;
    return;
  }
  if (TitleAt(screen) >= 0 && TitleAt(screen) == title_) {
    state_ = dropDowns_.Empty() ? State::BarSelected : State::DropDownOpen;
    // The press found no drop-down to open under this title, so the release activates it and may
    // choose it as a command.
    if (dropDowns_.Empty()) {
      ActivateTitle(title_);
    }
    return;
  }
  // Released away from all menus and the lit title: tracking ends with no choice.
  Leave();
}

int MenuTracker::TitleAt(POINT screen) const {
  for (size_t index = 0; index < titles_.size(); ++index) {
    if (Contains(titles_[index].screen, screen)) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

int MenuTracker::TitleAtPosition(size_t position) const {
  for (size_t index = 0; index < titles_.size(); ++index) {
    if (!titles_[index].IsSystem() && titles_[index].position == position) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

// Selection.

bool MenuTracker::InSystemMenu() const {
  return title_ >= 0 && TitleNumbered(title_).IsSystem();
}

const MenuItem* MenuTracker::BarItem(int index) const {
  Menu* bar = Menu::FromHandle(bar_);
  if (bar == nullptr || index < 0 || TitleNumbered(index).IsSystem()) {
    return nullptr;
  }
  size_t position = TitleNumbered(index).position;
  // The program may have removed items since the titles were collected, so the position is checked
  // against the menu as it is now. The pointer leads into that menu and should be fetched again
  // after a send.
  return position < bar->Count() ? &bar->At(position) : nullptr;
}

HMENU MenuTracker::MenuOfTitle(int index) const {
  if (index < 0) {
    return HMENU();
  }
  if (TitleNumbered(index).IsSystem()) {
    return systemMenu_;
  }
  const MenuItem* item = BarItem(index);
  // Null for a plain command as well as a grayed title, which is how OpenTitle learns that there
  // is nothing to open.
  return item != nullptr && item->IsPopup() && IsEnabled(*item) ? item->popup : HMENU();
}

const MenuItem* MenuTracker::SelectedItem(const OpenDropDown& dropDown) {
  Menu* menu = DropDownStack::MenuOf(dropDown);
  if (menu == nullptr || dropDown.selected < 0 ||
      static_cast<size_t>(dropDown.selected) >= menu->Count()) {
    return nullptr;
  }
  return &menu->At(static_cast<size_t>(dropDown.selected));
}

void MenuTracker::SelectTitle(int index) {
  int previous = title_;
  if (previous == index) {
    return;
  }
  // Changed before both repaints, because the painters read it: the old title then comes out plain
  // and the new one lit.
  title_ = index;
  RepaintTitle(previous);
  RepaintTitle(index);
  if (index < 0) {
    return;
  }
  if (TitleNumbered(index).IsSystem()) {
    SendMenuSelect(systemMenu_.Value(), MF_POPUP, systemMenu_);
    return;
  }
  const MenuItem* item = BarItem(index);
  if (item != nullptr) {
    UINT flags = item->flags & MenuItem::kKeptFlags;
    // An item with a drop-down is reported by its menu handle, a command by its id.
    SendMenuSelect(item->IsPopup() ? item->popup.Value() : item->id, flags, bar_);
  }
}

void MenuTracker::RepaintTitle(int index) {
  Window* window = owner_.Get();
  if (index < 0 || window == nullptr) {
    return;
  }
  if (TitleNumbered(index).IsSystem()) {
    FramePainter::RepaintSystemBox(window->Handle());
    return;
  }
  // A window DC starts at the window's corner, as the title rectangles do.
  HDC dc = GetWindowDC(window->Handle());
  MenuBarLayout::PaintTitle(*window, dc, TitleNumbered(index).position);
  ReleaseDC(window->Handle(), dc);
}

// 1. The system menu's items are greyed by the window's state, then the owner may change any
//    menu in WM_INITMENUPOPUP; what it leaves is what opens.
bool MenuTracker::OpenTitle(FirstItem first) {
  HMENU popup = MenuOfTitle(title_);
  if (!popup) {
    return false;
  }
  const Title title = TitleNumbered(title_);
  Window* owner = owner_.Get();
  if (owner == nullptr) {
    return false;
  }
  if (title.IsSystem()) {
    SystemMenu::UpdateStates(*owner, popup);
  }
  // The low word of lParam is the title's position, and the high word is 1 for the system menu.
  bool alive = owner_
                   .Send(WM_INITMENUPOPUP, popup.Value(),
                         MAKELPARAM(static_cast<WORD>(title.position), title.IsSystem() ? 1 : 0))
                   .window != nullptr;
  // Looked up again because the owner may have replaced, grayed or removed the menu in its
  // handler.
  popup = alive ? MenuOfTitle(title_) : HMENU();
  if (!popup ||
      !dropDowns_.Open(owner_.Handle(), popup, title.position, title.screen, DropDownSide::Below)) {
    return false;
  }
  // With the button still down the state stays as it is, so that dragging into the menu and
  // releasing can choose an item.
  if (state_ != State::ButtonDown) {
    state_ = State::DropDownOpen;
  }
  if (first == FirstItem::Selected) {
    SelectItem(0, FirstSelectable(*DropDownStack::MenuOf(dropDowns_.At(0)), 0, 1));
  }
  return true;
}

void MenuTracker::OpenNested(FirstItem first) {
  size_t depth = dropDowns_.Depth() - 1;
  const MenuItem* item = SelectedItem(dropDowns_.At(depth));
  if (item == nullptr || !item->IsPopup()) {
    return;
  }
  // The handle and position are copied before the send, because the handler may change the menu
  // that item points into.
  HMENU popup = item->popup;
  size_t position = static_cast<size_t>(dropDowns_.At(depth).selected);
  bool alive = owner_
                   .Send(WM_INITMENUPOPUP, popup.Value(),
                         MAKELPARAM(static_cast<WORD>(position), InSystemMenu() ? 1 : 0))
                   .window != nullptr;
  if (!alive || Menu::FromHandle(popup) == nullptr) {
    return;
  }
  RECT row = dropDowns_.ItemOnScreen(depth, static_cast<int>(position));
  WindowTree& tree = *WindowSystem::Current().tree;
  Window* parentWindow = tree.Find(dropDowns_.At(depth).window);
  if (parentWindow == nullptr) {
    return;
  }
  RECT parent = tree.ScreenRect(*parentWindow);
  // The anchor has the width of the parent window and the height of the row: a parent from 100 to
  // 220 with a row from 50 to 68 gives 100, 50, 220, 68.
  RECT anchor = MakeRect(parent.left, row.top, parent.right, row.bottom);
  if (!dropDowns_.Open(owner_.Handle(), popup, position, anchor, DropDownSide::Beside)) {
    return;
  }
  if (first == FirstItem::Selected) {
    SelectItem(depth + 1, FirstSelectable(*Menu::FromHandle(popup), 0, 1));
  }
}

int MenuTracker::FirstSelectable(const Menu& menu, int from, int step) const {
  int count = static_cast<int>(menu.Count());
  // Each position is tried once, wrapping at both ends: three items from -1 going up are tried as
  // 2, 1, 0. An empty menu skips the loop, and so the division by its count, and gives -1, as does
  // one with only separators. Grayed items count as selectable.
  for (int tried = 0; tried < count; ++tried) {
    int position = ((from + step * tried) % count + count) % count;
    if (!menu.At(static_cast<size_t>(position)).IsSeparator()) {
      return position;
    }
  }
  return -1;
}

void MenuTracker::SelectItem(size_t depth, int item) {
  // Deeper drop-downs close even when the selection stays the same, as they belong to a choice
  // further in.
  dropDowns_.CloseFrom(depth + 1);
  if (dropDowns_.At(depth).selected == item) {
    return;
  }
  dropDowns_.Select(depth, item);
  const OpenDropDown& dropDown = dropDowns_.At(depth);
  const MenuItem* selected = SelectedItem(dropDown);
  // Clearing the selection with -1 ends here, without a message to the owner.
  if (selected == nullptr) {
    return;
  }
  UINT flags = selected->flags & MenuItem::kKeptFlags;
  SendMenuSelect(selected->IsPopup() ? selected->popup.Value() : selected->id, flags,
                 dropDown.menu);
}

void MenuTracker::Activate(size_t depth, int item, FirstItem first) {
  SelectItem(depth, item);
  // The owner heard of the selection and may have closed things in response, so the level must
  // still be open before it is used.
  if (!Running() || dropDowns_.Depth() <= depth) {
    return;
  }
  const MenuItem* selected = SelectedItem(dropDowns_.At(depth));
  if (selected == nullptr || !IsEnabled(*selected)) {
    return;
  }
  if (selected->IsPopup()) {
    OpenNested(first);
  } else {
    Choose(*selected);
  }
}

void MenuTracker::ActivateTitle(int index) {
  if (index < 0) {
    return;
  }
  dropDowns_.CloseFrom(0);
  SelectTitle(index);
  if (!Running()) {
    return;
  }
  // The drop-down is tried first; only when none opens can the title count as a command.
  if (OpenTitle(FirstItem::Selected)) {
    return;
  }
  // A title without a drop-down is a command of its own.
  const MenuItem* item = BarItem(index);
  if (item != nullptr && !item->IsPopup() && IsEnabled(*item)) {
    Choose(*item);
  }
}

void MenuTracker::Choose(const MenuItem& item) {
  // Recorded while the title is still lit, since Finish clears it before posting. The id is
  // copied, so the item itself need not survive until then.
  choice_ = Choice{InSystemMenu() ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(item.id)};
  Leave();
}

void MenuTracker::SendMenuSelect(WPARAM id, UINT flags, HMENU menu) {
  flags |= MF_HILITE;
  flags |= InSystemMenu() ? MF_SYSMENU : 0;
  // Tells the owner whether the mouse or a key made the selection, going by the last input
  // handled.
  flags |= source_ == Source::Mouse ? MF_MOUSESELECT : 0;
  owner_.Send(WM_MENUSELECT, id, MAKELPARAM(flags, menu.Value()));
}

// What the painters and the dump ask.

std::optional<size_t> MenuTracker::HighlightedBarTitle(HWND window) {
  const MenuTracker* current = Current();
  if (current == nullptr || current->owner_.Handle() != window || current->title_ < 0 ||
      current->InSystemMenu()) {
    return std::nullopt;
  }
  // Gives the menu position rather than the title index, since MenuBarLayout compares it with
  // positions.
  return current->TitleNumbered(current->title_).position;
}

bool MenuTracker::SystemBoxHighlighted(HWND window) {
  const MenuTracker* current = Current();
  return current != nullptr && current->owner_.Handle() == window && current->InSystemMenu();
}

void MenuTracker::PaintDropDown(HWND window, HDC dc, const RECT& area) {
  const MenuTracker* current = Current();
  // Matched by window, so a drop-down that is not on the current tracker's stack paints nothing.
  const OpenDropDown* dropDown = current != nullptr ? current->dropDowns_.Find(window) : nullptr;
  Menu* menu = dropDown != nullptr ? DropDownStack::MenuOf(*dropDown) : nullptr;
  if (menu != nullptr) {
    DropDownPainter::Paint(dc, *menu, dropDown->layout, dropDown->selected, area);
  }
}

std::vector<HWND> MenuTracker::OpenDropDowns() {
  std::vector<HWND> windows;
  const MenuTracker* current = Current();
  // Listed from the title's own drop-down to the deepest one.
  for (size_t depth = 0; current != nullptr && depth < current->dropDowns_.Depth(); ++depth) {
    windows.push_back(current->dropDowns_.At(depth).window);
  }
  return windows;
}

std::optional<RECT> MenuTracker::OpenItemRect(HWND window, HMENU menu, size_t position) {
  const MenuTracker* current = Current();
  if (current == nullptr || current->owner_.Handle() != window) {
    return std::nullopt;
  }
  const DropDownStack& open = current->dropDowns_;
  for (size_t depth = 0; depth < open.Depth(); ++depth) {
    // Checked against the drop-down's layout rather than the menu, so that only a row that was
    // laid out is answered.
    if (open.At(depth).menu == menu && position < open.At(depth).layout.Count()) {
      return open.ItemOnScreen(depth, static_cast<int>(position));
    }
  }
  return std::nullopt;
}

std::string MenuTracker::Describe(HWND window) {
  const MenuTracker* current = Current();
  if (current == nullptr || current->owner_.Handle() != window || current->dropDowns_.Empty()) {
    return "";
  }
  const DropDownStack& open = current->dropDowns_;
  std::string text = "open";
  for (size_t depth = 0; depth < open.Depth(); ++depth) {
    // Only the first level can be the system menu itself; deeper ones are named by the item that
    // opened them. Title 1 with its item 3 open and command 104 selected reads "open 1 3", then
    // "selected 104".
    bool system = depth == 0 && current->InSystemMenu();
    text += ' ';
    text += system ? std::string("system") : std::to_string(open.At(depth).position);
  }
  const MenuItem* item = SelectedItem(open.At(open.Depth() - 1));
  text += "\nselected ";
  text += item == nullptr ? "none" : item->IsPopup() ? "popup" : std::to_string(item->id);
  return text + "\n";
}

}  // namespace desk16
