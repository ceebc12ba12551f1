// Menu tracking: the window system's modal loop that runs a window's menu bar and system menu
// from the keyboard and the mouse. It pulls input through GetMessage like every other loop (so
// scripts drive it unchanged); the input router hands it every mouse input while it runs.
//
// The states and what each input does in them:
//
//   state         input                      what happens
//   BarSelected   Left, Right                previous, next title (the system menu is in the cycle)
//                 Up, Down, Enter            open the title's drop-down with its first item
//                                            selected; a title without one is chosen
//                 letter                     the same for the title with that mnemonic; none has
//                                            it: WM_MENUCHAR, then a beep
//                 Esc, Alt alone, F10        leave
//                 press on a title           open it -> ButtonDown
//   DropDownOpen  Up, Down                   previous, next item (separators skipped)
//                 Left, Right                Right opens the selected item's drop-down; else
//                                            both move a column; with no column that way Left
//                                            closes a nested drop-down, else both open the
//                                            neighbour title's
//                 Enter, letter              the selected item, or the first with that mnemonic:
//                                            open its drop-down or choose it (a grey one is not
//                                            chosen); a letter no item has: WM_MENUCHAR, a beep
//                 Esc                        close the deepest drop-down; the last -> BarSelected
//                                            (an icon's system menu: leave)
//                 Alt alone, F10             leave
//                 move over a title, item    follow the pointer
//                 press on an item           select it -> ButtonDown
//                 press on the open title    leave (a double-click on the system box: Close)
//   ButtonDown    move                       follow the pointer across titles and items
//                 release over an item       choose it when enabled, else -> DropDownOpen
//                 release over the title     -> DropDownOpen, the drop-down stays for later
//                 release elsewhere          leave
//                 keys                       as in DropDownOpen
//   any           press outside every menu   close them -> Dismissing, which swallows the
//                                            release too, then leaves
//
// Messages to the owner, in the platform's order: WM_INITMENU once, WM_INITMENUPOPUP before each
// drop-down opens, WM_MENUSELECT as the selection moves and (0xFFFF, 0) at the end; the choice
// is posted as WM_COMMAND, or WM_SYSCOMMAND from the system menu, once the menus are off the
// screen and what they covered is painted again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/user.h"
#include "platform/user/menus/DropDownStack.h"
#include "platform/user/menus/MenuItem.h"
#include "platform/user/windows/InputRouter.h"
#include "platform/user/windows/WindowReference.h"

namespace desk16 {

class MenuTracker {
 public:
  // MenuActivation's tracker: answers SC_KEYMENU and SC_MOUSEMENU for a top-level window.
  static void Track(HWND window, WPARAM command, LPARAM lParam);

  // What the painters and the script's dump ask of the tracking under way, if any.
  static std::optional<size_t> HighlightedBarTitle(HWND window);
  static bool SystemBoxHighlighted(HWND window);
  static void PaintDropDown(HWND window, HDC dc, const RECT& area);
  // "open POSITION ...\nselected ID\n" while a drop-down of window's is open, else "".
  static std::string Describe(HWND window);
  // The windows of the drop-downs open now, from the one below the bar down.
  static std::vector<HWND> OpenDropDowns();
  // Where item position of menu lies on the screen while menu is one of window's drop-downs
  // open now; nothing otherwise.
  static std::optional<RECT> OpenItemRect(HWND window, HMENU menu, size_t position);

 private:
  // Dismissing: a press outside closed the menus; its release is swallowed too.
  enum class State { Idle, BarSelected, DropDownOpen, ButtonDown, Dismissing };
  enum class Source { Keyboard, Mouse };
  enum class FirstItem { None, Selected };
  enum class TitleKind { Bar, System };
  struct Title {
    size_t position = 0;  // in the bar; 0 for the system menu
    TitleKind kind = TitleKind::Bar;
    RECT screen;
    bool IsSystem() const { return kind == TitleKind::System; }
  };
  struct Choice {
    UINT message = 0;
    WPARAM id = 0;
  };

  explicit MenuTracker(WindowReference owner) : owner_(owner) {}

  void CollectTitles();
  bool Begin();
  bool StartFromMouse(POINT screen);
  static bool ReleaseWaiting();
  bool StartFromKeyboard(LPARAM lParam);
  void Loop();
  void Finish();
  void DropWaitingMouse();
  void PaintUncovered();
  bool OwnerAlive() const;
  bool Running() const { return state_ != State::Idle && OwnerAlive(); }
  void Leave() { state_ = State::Idle; }

  // Keyboard.
  void OnKeyDown(UINT key, LPARAM lParam);
  void OnKeyUp(UINT key);
  void OnCharacter(char character);
  void OnTitleMnemonic(char character);
  void OnItemMnemonic(char character);
  void AskMenuCharacter(char character, HMENU menu, UINT flags, std::optional<size_t> depth);
  void OnLeftRight(int step);
  void MoveAcrossTitles(int step);
  void MoveInDropDown(int step);
  void OnEnter();
  void OnEscape();

  // Mouse.
  void PostMouse(UINT message, POINT screen);
  void OnMouse(const MSG& message);
  void OnPress(POINT screen, DWORD time, bool left);
  void OnMove(POINT screen);
  void OnRelease(POINT screen);
  void FollowItem(const DropDownHit& hit);
  int TitleAt(POINT screen) const;
  const Title& TitleNumbered(int index) const { return titles_[static_cast<size_t>(index)]; }
  int TitleAtPosition(size_t position) const;

  // Selection.
  bool InSystemMenu() const;
  const MenuItem* BarItem(int index) const;
  HMENU MenuOfTitle(int index) const;
  static const MenuItem* SelectedItem(const OpenDropDown& dropDown);
  void SelectTitle(int index);
  void RepaintTitle(int index);
  bool OpenTitle(FirstItem first);
  void OpenNested(FirstItem first);
  int FirstSelectable(const Menu& menu, int from, int step) const;
  void SelectItem(size_t depth, int item);
  void Activate(size_t depth, int item, FirstItem first);
  void ActivateTitle(int index);
  void Choose(const MenuItem& item);
  void SendMenuSelect(WPARAM id, UINT flags, HMENU menu);

  WindowReference owner_;
  State state_ = State::Idle;
  Source source_ = Source::Keyboard;
  HMENU bar_;
  HMENU systemMenu_;
  std::vector<Title> titles_;  // the system menu first, then the bar's titles
  int title_ = -1;
  DropDownStack dropDowns_;
  // Alt or F10 gone down in the loop with nothing pressed since: its release leaves.
  std::optional<UINT> leavingKey_;
  // The press that opened the system menu, for a double-click on its box.
  std::optional<DWORD> systemPressTime_;
  std::optional<Choice> choice_;
  InputRouter::MouseFilter previousFilter_;
};

}  // namespace desk16
