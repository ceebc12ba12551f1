// The EDIT class, single line: the text and its selection (EditText), drawn scrolled sideways so
// the caret stays in view, with a caret that blinks while the control has the focus.
#pragma once

#include <string_view>

#include "platform/api/controls.h"
#include "platform/user/controls/CharacterAssembler.h"
#include "platform/user/controls/EditText.h"

namespace desk16 {

class WindowClassRegistry;

class EditControl {
 public:
  static constexpr const char* kClassName = "EDIT";
  static constexpr UINT kCaretTimer = 1;
  static constexpr UINT kBlinkMilliseconds = 500;
  // Air between the client edge and the text.
  static constexpr int kMargin = 2;

  // Registers the class with the window system when the platform starts.
  static void Register(WindowClassRegistry& registry);

  explicit EditControl(HWND window) : window_(window) {}
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleTextMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
  void Create(const CREATESTRUCT* create);
  void KeyDown(WPARAM virtualKey);
  bool ClipboardKey(WPARAM virtualKey, bool shift, bool control);
  void Character(unsigned char byte);
  void FocusChanged(bool focused);
  void Blink();

  void Copy();
  void Cut();
  void Paste();
  // Shows the change, tells the parent, and beeps for what the limit refused.
  void Changed(EditResult result);
  bool IsReadOnly() const;

  void Paint();
  void PaintSelection(HDC dc, int textTop);
  void Refresh();
  void RestartBlink();
  void KeepCaretVisible();
  int TextWidth(HDC dc, size_t length) const;
  size_t PositionAt(int x) const;
  int TextTop(HDC dc) const;
  int VisibleWidth() const;
  HDC MeasuringDC() const;

  HWND window_;
  EditText text_;
  CharacterAssembler assembler_;
  HFONT font_;
  int scroll_ = 0;  // pixels of text hidden at the left
  bool focused_ = false;
  bool caretShown_ = false;
  bool dragging_ = false;
};

}  // namespace desk16
