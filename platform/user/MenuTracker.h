// Menu tracking: the window system's modal loop that runs a window's menu bar and system menu
// from the keyboard and the mouse. It pulls input through GetMessage like every other loop (so
// scripts drive it unchanged); the input router hands it every mouse input while it runs.
//
// The states and what each input does in them:
//
//   input              | BarSelected (a title lit)      | DropDownOpen (keyboard)         |
//   ButtonDown (mouse held)
//   -------------------+--------------------------------+---------------------------------+-------------------------
//   Left / Right       | previous / next title, the     | Left closes a nested drop-down, | -
//                      | system menu in the cycle       | else opens the neighbour title; |
//                      |                                | Right opens a nested one, else  |
//                      |                                | the neighbour title             |
//   Up / Down          | open the drop-down, first item | previous / next item            | -
//   Enter              | open the drop-down (a title    | open a nested drop-down, or     | -
//                      | without one is chosen)         | choose an enabled item          |
//   Esc                | leave                          | close the deepest drop-down;    | -
//                      |                                | the last one leaves BarSelected |
//   Alt alone, F10     | leave                          | leave                           | leave
//   letter             | the title with that mnemonic,  | the item with that mnemonic:    | -
//                      | else WM_MENUCHAR, then a beep  | open it or choose it; else      |
//                      |                                | WM_MENUCHAR, then a beep        |
//   press on a title   | open it -> ButtonDown          | the open title: leave; another: | -
//                      |                                | open it -> ButtonDown           |
//   press on an item   | -                              | select it -> ButtonDown         | -
//   press elsewhere    | leave; the press goes nowhere  | leave; the press goes nowhere   | -
//   move               | -                              | over a title or an item: follow | follow
//   the pointer release            | -                              | - | over an enabled item:
//                      |                                |                                 | choose;
//                      over the |                                | | title, a grey item or a | | |
//                      nested one's item: |                                | | DropDownOpen; else
//                      leave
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
#include "platform/user/DropDownStack.h"
#include "platform/user/InputRouter.h"
#include "platform/user/MenuItem.h"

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

 private:
  // Dismissing: a press outside closed the menus; its release is swallowed too.
  enum class State { Idle, BarSelected, DropDownOpen, ButtonDown, Dismissing };
  enum class Source { Keyboard, Mouse };
  enum class FirstItem { None, Selected };
  struct Title {
    size_t position = 0;  // in the bar; 0 for the system menu
    bool system = false;
    RECT screen;
  };
  struct Choice {
    UINT message = 0;
    WPARAM id = 0;
  };

  MenuTracker(HWND owner, uint64_t serial) : owner_(owner), serial_(serial) {}

  void CollectTitles();
  bool Begin();
  bool StartFromMouse(POINT screen);
  bool StartFromKeyboard(LPARAM lParam);
  void Loop();
  void Finish();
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

  HWND owner_;
  uint64_t serial_;
  State state_ = State::Idle;
  Source source_ = Source::Keyboard;
  HMENU bar_;
  HMENU systemMenu_;
  std::vector<Title> titles_;  // the system menu first, then the bar's titles
  int title_ = -1;
  DropDownStack dropDowns_;
  bool altDown_ = false;
  // The press that opened the system menu, for a double-click on its box.
  std::optional<DWORD> systemPressTime_;
  std::optional<Choice> choice_;
  InputRouter::MouseFilter previousFilter_;
};

}  // namespace desk16
