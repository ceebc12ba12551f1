// What the window manager's tests share: a fresh platform per test, a window class whose
// procedure records every message (and lets a test react to one), and a tiny in-memory display
// that feeds scripted input.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/desk16.h"
#include "platform/user/Platform.h"
#include "platform/user/windows/DisplayBackend.h"
#include "platform/user/windows/SessionEnd.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {

struct RecordedMessage {
  HWND window;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Every window of the recording class logs here; a handler set for a message answers instead
// of DefWindowProc.
class MessageLog {
 public:
  static MessageLog& Instance();

  using Handler = std::function<LRESULT(HWND, WPARAM, LPARAM)>;
  void Clear();
  void Record(const RecordedMessage& message) { messages_.push_back(message); }
  void OnMessage(UINT message, Handler handler) { handlers_[message] = std::move(handler); }
  const Handler* HandlerFor(UINT message) const;

  // The messages a window received, in order, keeping only those in watched (all when empty).
  std::vector<UINT> For(HWND window, const std::vector<UINT>& watched = {}) const;
  // Every message in order as "window:message" pairs, keeping only watched messages.
  std::vector<std::pair<HWND, UINT>> All(const std::vector<UINT>& watched) const;
  std::vector<RecordedMessage> Matching(HWND window, UINT message) const;
  // The messages in watched that window received, in order, with their parameters.
  std::vector<RecordedMessage> Sequence(HWND window, const std::vector<UINT>& watched) const;

 private:
  std::vector<RecordedMessage> messages_;
  std::map<UINT, Handler> handlers_;
};

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The seed of a randomized model test: the one DESK16_SEED names, to repeat a run, else a new one.
unsigned ModelSeed();

// A display that keeps its pixels in the graphics layer's screen and feeds queued input.
class MemoryDisplay : public DisplayBackend {
 public:
  using Input = std::function<void(InputSink&)>;
  void Feed(Input input) { inputs_.push_back(std::move(input)); }
  bool HasInput() const { return !inputs_.empty(); }

  uint32_t Milliseconds() override { return clock_; }
  void WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) override;
  void Present(const ScreenPixels&, std::span<const RECT> damaged) override {
    presented_ += damaged.size();
    lastDamage_.assign(damaged.begin(), damaged.end());
  }
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetCursor(CursorShape shape) override { cursor_ = shape; }
  void Beep() override { ++beeps_; }
  // Refused unless AllowPointerMoves; each accepted move is kept, and fed back as the motion a
  // host would send.
  bool MovePointer(POINT screen) override {
    if (pointerMoves_ == nullptr) {
      return false;
    }
    pointerMoves_->push_back(screen);
    inputs_.push_front([screen](InputSink& sink) { sink.MouseMoved(screen); });
    return true;
  }
  void AllowPointerMoves(std::vector<POINT>* moves) { pointerMoves_ = moves; }
  CursorShape Cursor() const { return cursor_; }

  void Advance(uint32_t milliseconds) { clock_ += milliseconds; }
  size_t Presented() const { return presented_; }
  // The rectangles of the screen the last presentation changed.
  const std::vector<RECT>& LastDamage() const { return lastDamage_; }
  int Beeps() const { return beeps_; }
  const std::string& Title() const { return title_; }
  // The deadline the last wait for input was given.
  std::optional<uint32_t> LastDeadline() const { return lastDeadline_; }

 private:
  std::deque<Input> inputs_;
  uint32_t clock_ = 1000;
  size_t presented_ = 0;
  std::vector<RECT> lastDamage_;
  int beeps_ = 0;
  std::string title_;
  std::optional<uint32_t> lastDeadline_;
  CursorShape cursor_ = CursorShape::Arrow;
  std::vector<POINT>* pointerMoves_ = nullptr;
};

// Each test starts on a fresh window system with the recording class registered as "Recorder"
// (and "DoubleClicker" with CS_DBLCLKS).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a fresh platform on the memory display instead of none.
  void UseDisplay();
  HWND MakeTopLevel(const char* title = "Top", DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                    RECT rect = RECT{10, 10, 310, 210}, HMENU menu = HMENU());
  HWND MakeChild(HWND parent, UINT id, RECT rect, DWORD style = WS_CHILD | WS_VISIBLE);
  // Dispatches everything that waits, painting included, without waiting for input.
  void Pump();

  // The exit code of the last session end, which in tests leaves the process running; -1 when
  // the session has not ended.
  static int& EndedWithCode();

  MessageLog& log = MessageLog::Instance();
  MemoryDisplay display;
  // Goes when the fixture does, after whatever a derived fixture keeps that still uses it.
  std::unique_ptr<Platform> platform;
  // How a session end leaves each platform the fixture starts; records the code by default.
  SessionEnd::ProcessEnder processEnder = [](int exitCode) { EndedWithCode() = exitCode; };

 private:
  // Keeps the process running at a session end and registers the recording classes.
  void Prepare();
};

}  // namespace desk16
