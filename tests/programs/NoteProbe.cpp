// Note Probe: RFL Test's main window with a few things only a test can do, for the end-to-end
// tests of the note. Its client area is painted in stripes, so that the shadow can be seen
// darkening what the parent painted; it says on standard output every WM_CLOSEPOPUP it gets;
// and with no note shown these characters start something:
//   e  prints the pixel extent of test.ini's File1, as the note measures text
//   t  in 0.1 s, posts the first recent-file command twice at once, as if typed ahead of the
//      first note's paint
//   c  in 2 s, puts a window over the note (releasing the capture, as a window of another
//      program could), and takes it away 1 s later
//   u  shows a note of its own whose text is longer than a note keeps
//   n  in 2 s, prints the text of every note shown

#include <cstdio>
#include <cstring>
#include <string>

#include "app/TestApp.h"
#include "app/TestWindow.h"
#include "platform/api/desk16.h"
#include "platform/api/program.h"
#include "platform/framework/Application.h"

namespace {

constexpr UINT kTypeAheadTimer = 1;
constexpr UINT kCoverTimer = 2;
constexpr UINT kUncoverTimer = 3;
constexpr UINT kNoteTextTimer = 4;
constexpr const char* kCoverClass = "ProbeCover";
constexpr INT kStripeWidth = 4;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class ProbeWindow : public TestWindow {
 public:
  using TestWindow::TestWindow;

  void Paint(HDC dc, PAINTSTRUCT&) override {
    RECT client;
    GetClientRect(Handle(), &client);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    for (INT x = 0; x < client.right; x = static_cast<INT>(x + kStripeWidth)) {
      RECT stripe{x, 0, static_cast<int16_t>(x + kStripeWidth), client.bottom};
      FillRect(dc, &stripe, (x / kStripeWidth) % 2 == 0 ? red : blue);
    }
    DeleteObject(red);
    DeleteObject(blue);
  }

  const desk16::HandlerTable& Handlers() const override {
    static const desk16::HandlerTable table(
        TestWindow::Handlers(), {desk16::OnMessage(WM_CLOSEPOPUP, &ProbeWindow::NoteClosing),
                                 desk16::OnMessage(WM_CHAR, &ProbeWindow::Character),
                                 desk16::OnMessage(WM_TIMER, &ProbeWindow::Timer)});
    return table;
  }

 private:
  void NoteClosing(desk16::MessageRecord& message) {
    char line[64];
    std::snprintf(line, sizeof line, "WM_CLOSEPOPUP wParam=0x%04X lParam=0x%08X", message.wParam,
                  PackedValue(message.lParam));
    Say(line);
    if (ownNote_ != nullptr) {
      NotePopup* shown = ownNote_;
      ownNote_ = nullptr;
      DeleteChild(shown);
      return;
    }
    ClosePopup(message);
  }

  void Character(desk16::MessageRecord& message) {
    switch (message.wParam) {
      case 'e':
        SayExtentOfFirstFile();
        break;
      case 't':
        SetTimer(Handle(), kTypeAheadTimer, 100, nullptr);
        break;
      case 'c':
        SetTimer(Handle(), kCoverTimer, 2000, nullptr);
        break;
      case 'u':
        ShowOverlongNote();
        break;
      case 'n':
        SetTimer(Handle(), kNoteTextTimer, 2000, nullptr);
        break;
      default:
        break;
    }
  }

  void Timer(desk16::MessageRecord& message) {
    KillTimer(Handle(), message.wParam);
    if (message.wParam == kTypeAheadTimer) {
      PostMessage(Handle(), WM_COMMAND, CM_RECENTFILE, 0);
      PostMessage(Handle(), WM_COMMAND, CM_RECENTFILE, 0);
    } else if (message.wParam == kCoverTimer) {
      Cover();
    } else if (message.wParam == kUncoverTimer) {
      DestroyWindow(cover_);
      cover_ = HWND();
    } else if (message.wParam == kNoteTextTimer) {
      SayNoteTexts();
    }
  }

  void SayExtentOfFirstFile() {
    char name[160];
    GetPrivateProfileString("MyFiles", "File1", "", name, sizeof name, "test.ini");
    HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(dc, ToFont(GetStockObject(SYSTEM_FONT)));
    DWORD extent = GetTextExtent(dc, name, -1);
    DeleteDC(dc);
    Say("extent " + std::to_string(LOWORD(extent)) + " " + std::to_string(HIWORD(extent)));
  }

  void SayNoteTexts() {
    for (const std::unique_ptr<desk16::WindowObject>& child : Children()) {
      if (auto* note = dynamic_cast<NotePopup*>(child.get())) {
        Say(std::string("note says: ") + note->GetNoteText());
      }
    }
  }

  void Cover() {
    WNDCLASS settings;
    settings.lpfnWndProc = DefWindowProc;
    settings.hbrBackground = ToBrush(GetStockObject(BLACK_BRUSH));
    settings.lpszClassName = kCoverClass;
    RegisterClass(&settings);
    ReleaseCapture();
    cover_ = CreateWindow(kCoverClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU(),
                          desk16::Application::Current().Instance(), nullptr);
    SetTimer(Handle(), kUncoverTimer, 1000, nullptr);
  }

  void ShowOverlongNote() {
    std::string text;
    while (text.size() < 2000) {
      text += "\xC3\xA9";  // é
    }
    auto note = std::make_unique<NotePopup>(this, kNoteX, kNoteY, text.c_str());
    ownNote_ = static_cast<NotePopup*>(desk16::Application::Current().MakeWindow(std::move(note)));
    if (ownNote_ != nullptr) {
      const char* kept = ownNote_->GetNoteText();
      Say("kept " + std::to_string(std::strlen(kept)) + " bytes, whole characters: " +
          (std::string(kept).find_first_not_of("\xC3\xA9") == std::string::npos &&
                   std::strlen(kept) % 2 == 0
               ? "yes"
               : "no"));
    }
  }

  NotePopup* ownNote_ = nullptr;
  HWND cover_;
};

class ProbeApp : public TestApp {
 public:
  using TestApp::TestApp;

  std::unique_ptr<desk16::WindowObject> CreateMainWindow() override {
    return std::make_unique<ProbeWindow>(nullptr, "Note Probe");
  }
};

}  // namespace

int Desk16Main(HINSTANCE instance, INT showMode) {
  ProbeApp application(instance, showMode);
  application.Start();
  return application.Run();
}
