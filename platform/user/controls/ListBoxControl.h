// The LISTBOX class, single selection: its strings (ListBoxItems), the rows in view painted
// alone, keyboard and mouse selection, and a SCROLLBAR child of its own when the rows overflow
// and the style asks for one (WS_VSCROLL).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/api/controls.h"
#include "platform/user/controls/CharacterAssembler.h"
#include "platform/user/controls/ListBoxItems.h"

namespace desk16 {

class WindowClassRegistry;

enum class Notification { Quiet, Notify };

class ListBoxControl {
 public:
  static constexpr const char* kClassName = "LISTBOX";
  // The directory lists' messages: lParam points to a std::vector<ListBoxItem> to add (answers
  // the index of the last, or LB_ERR); the kind of item wParam (an EntryKind, or LB_ERR).
  static constexpr UINT kAddItems = WM_USER + 0x100;
  static constexpr UINT kGetItemKind = WM_USER + 0x101;
  static constexpr UINT kAutoScrollTimer = 1;
  static constexpr UINT kAutoScrollMilliseconds = 100;
  // Air left of each row's text.
  static constexpr int kTextIndent = 2;

  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);

  explicit ListBoxControl(HWND window) : window_(window) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleContentMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleQueryMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleInput(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT AddString(LPCSTR text);
  LRESULT InsertString(WPARAM index, LPCSTR text);
  // The selection follows its item past one that came in at index.
  LRESULT Inserted(size_t index);
  LRESULT DeleteString(WPARAM index);
  LRESULT Directory(UINT attributes, LPCSTR pathPattern);
  LRESULT AddItems(std::vector<ListBoxItem> items);
  LRESULT FindString(WPARAM start, LPCSTR prefix) const;
  LRESULT GetText(WPARAM index, char* buffer) const;

  void KeyDown(WPARAM virtualKey);
  void Character(unsigned char character);
  void ButtonDown(POINT point);
  void MouseMoved(POINT point);
  void AutoScroll();
  void DoubleClick(POINT point);
  void Scroll(UINT code, int position);

  // Moves the selection (nothing for none), brings it into view and, when notification asks
  // for it and the style wants it, tells the parent of a change. Answers whether the list box
  // outlived the parent's hearing of it, as NotifyParent does.
  bool Select(std::optional<size_t> index, Notification notification);
  void ContentChanged();
  void SetTop(size_t top);
  void UpdateScrollBar();
  // Bar positions are 16-bit: beyond that many tops a position stands for a share of them.
  static constexpr size_t kLargestBarPosition = 0x7FFF;
  size_t BarRange() const;
  INT BarPosition() const;
  size_t TopForBarPosition(int position) const;
  bool NotifyParent(UINT code);
  bool IsSorted() const;
  bool WantsScrollBar() const;

  void Create();
  void Paint();
  void PaintRow(HDC dc, size_t index, int y, int width) const;
  // The row the focus is marked on: the selected one, or the first while none is selected.
  size_t FocusRow() const;
  void InvalidateRow(size_t index);
  std::optional<size_t> RowAt(int y) const;
  LRESULT ItemRect(size_t index, RECT* rect) const;
  size_t VisibleRows() const;
  size_t LastTop() const;
  int RowsWidth() const;

  HWND window_;
  ListBoxItems items_;
  CharacterAssembler assembler_;
  std::optional<size_t> selection_;
  size_t top_ = 0;
  int rowHeight_ = 16;
  HFONT font_;
  HWND bar_;
  bool barShown_ = false;
  bool redraw_ = true;  // WM_SETREDRAW
  bool focused_ = false;
  bool dragging_ = false;
  int dragY_ = 0;  // where the pointer was last seen while dragging
};

}  // namespace desk16
