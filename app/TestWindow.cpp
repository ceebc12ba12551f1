#include "app/TestWindow.h"

#include "platform/api/resource.h"
#include "platform/framework/Application.h"
#include "platform/framework/FileOpenDialog.h"
#include "platform/kernel/OutputBuffer.h"
#include "resources/CommandIds.h"

namespace {

constexpr INT kMostRecentFiles = 5;
// Room for the name behind a recent-file command.
constexpr size_t kChosenNameSize = 160;

template <size_t N>
void CopyInto(char (&buffer)[N], const char* text) {
  desk16::OutputBuffer(buffer, N).Copy(text);
}

}  // namespace

TestWindow::TestWindow(desk16::WindowObject* parent, const char* title)
    : WindowObject(parent, title) {
  // 1. The menu bar, attached when the window is made.
  Attributes().menu = LoadMenu(desk16::Application::Current().Instance(), "RFL1");
  // 2. The list, for this window's menu alone.
  Recent = std::make_unique<RecentFileList>(HWND(), kMostRecentFiles);
  // 3. What the commands work with.
  CopyInto(FileSpec, "*.pas");
  CopyInto(ProfileName, "test.ini");
  CopyInto(ProfileSection, "MyFiles");
}

TestWindow::~TestWindow() {
  if (IsSetUp()) {
    Recent->SaveToProfile(ProfileName, ProfileSection);
  }
  Recent.reset();
}

void TestWindow::SetUp() {
  WindowObject::SetUp();
  Recent->LoadFromProfile(Handle(), ProfileName, ProfileSection);
}

const desk16::HandlerTable& TestWindow::Handlers() const {
  static const desk16::HandlerTable table(
      WindowObject::Handlers(),
      {desk16::OnCommand(CM_FILEEXIT, &TestWindow::ExitCommand),
       desk16::OnCommand(CM_FILEOPEN, &TestWindow::Open),
       desk16::OnCommand(CM_RECENTFILE + 0, &TestWindow::ChooseRecentFile),
       desk16::OnCommand(CM_RECENTFILE + 1, &TestWindow::ChooseRecentFile),
       desk16::OnCommand(CM_RECENTFILE + 2, &TestWindow::ChooseRecentFile),
       desk16::OnCommand(CM_RECENTFILE + 3, &TestWindow::ChooseRecentFile),
       desk16::OnCommand(CM_RECENTFILE + 4, &TestWindow::ChooseRecentFile),
       desk16::OnMessage(WM_CLOSEPOPUP, &TestWindow::ClosePopup),
       desk16::OnMessage(WM_KEYDOWN, &TestWindow::Key),
       desk16::OnMessage(WM_KEYUP, &TestWindow::Key), desk16::OnMessage(WM_CHAR, &TestWindow::Key),
       desk16::OnMessage(WM_SYSKEYDOWN, &TestWindow::Key),
       desk16::OnMessage(WM_SYSKEYUP, &TestWindow::Key),
       desk16::OnMessage(WM_SYSCHAR, &TestWindow::Key)});
  return table;
}

void TestWindow::Open(desk16::MessageRecord&) {
  auto dialog = std::make_unique<desk16::FileOpenDialog>(this, FileSpec);
  if (desk16::Application::Current().ExecuteDialog(std::move(dialog)) == IDOK) {
    Recent->AddFile(Handle(), FileSpec);
  }
}

// A note still shown goes first: with presses typed ahead of its first paint it holds no
// capture yet, and once replaced nothing could close it any more.
void TestWindow::ChooseRecentFile(desk16::MessageRecord& message) {
  ClosePopup(message);
  char name[kChosenNameSize];
  Recent->GetEntryName(message.wParam, name);
  auto note = std::make_unique<NotePopup>(this, kNoteX, kNoteY, name);
  Popup = static_cast<NotePopup*>(desk16::Application::Current().MakeWindow(std::move(note)));
  Recent->RemoveFile(Handle(), name);
}

// The note is forgotten before it goes: its destruction moves the focus and may send messages
// back here.
void TestWindow::ClosePopup(desk16::MessageRecord&) {
  NotePopup* shown = Popup;
  Popup = nullptr;
  if (shown != nullptr) {
    chordAfterNote_.NoteClosed();
    DeleteChild(shown);
  }
}

// The keys of the chord that closed the note come here once the note is gone. They belonged to
// that press: passed on, they would open a menu or close the window.
void TestWindow::Key(desk16::MessageRecord& message) {
  if (!chordAfterNote_.Swallows(message.message, message.wParam, message.lParam)) {
    DefaultProcessing(message);
  }
}
