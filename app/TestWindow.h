// RFL Test's main window: a File menu whose recent-files block is loaded from the profile when
// the window is set up and saved when the window object goes; choosing a listed file shows its
// name in a note and takes it off the list.
#pragma once

#include <memory>

#include "app/ChordSwallow.h"
#include "platform/framework/WindowObject.h"
#include "popup/NotePopup.h"
#include "recent/RecentFileList.h"

class TestWindow : public desk16::WindowObject {
 public:
  // Where the note showing a chosen file sits in the client area.
  static constexpr INT kNoteX = 10;
  static constexpr INT kNoteY = 10;

  TestWindow(desk16::WindowObject* parent, const char* title);
  // Saves the list, but only one the set-up step loaded: a window that never came to be must
  // not write an empty list over the stored one.
  ~TestWindow() override;

  // Loads the list; the menu block is complete before the window is first shown.
  void SetUp() override;
  const desk16::HandlerTable& Handlers() const override;

 protected:
  void Open(desk16::MessageRecord& message);
  void ChooseRecentFile(desk16::MessageRecord& message);
  void ClosePopup(desk16::MessageRecord& message);
  void Key(desk16::MessageRecord& message);

 private:
  std::unique_ptr<RecentFileList> Recent;
  NotePopup* Popup = nullptr;
  char FileSpec[80] = {};
  char ProfileName[80] = {};
  char ProfileSection[32] = {};
  ChordSwallow chordAfterNote_;
};
