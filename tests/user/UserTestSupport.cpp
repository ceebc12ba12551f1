/*
 * Runs the window tests without a real screen or a real process exit. Each fixture starts a
 * Platform, and Prepare then installs the process ender and registers the recording classes on it.
 * Messages sent to those windows pass through RecordingProcedure into the one shared MessageLog,
 * which the tests query afterwards. MemoryDisplay supplies scripted input and a clock that moves
 * only when told to or when the platform waits.
 */
#include "UserTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/user/windows/SessionEnd.h"

namespace desk16 {

// A window procedure receives no fixture pointer, so it and the fixtures meet at this single log.
MessageLog& MessageLog::Instance() {
  static MessageLog log;
  return log;
}

// Drops handlers as well as messages, so a test that clears the log must set its handlers again.
void MessageLog::Clear() {
  messages_.clear();
  handlers_.clear();
}

// The pointer leads into the map and is good until Clear, so a handler must not clear the log
// while it runs.
const MessageLog::Handler* MessageLog::HandlerFor(UINT message) const {
  auto found = handlers_.find(message);
  return found != handlers_.end() ? &found->second : nullptr;
}

std::vector<UINT> MessageLog::For(HWND window, const std::vector<UINT>& watched) const {
  std::vector<UINT> result;
  for (const RecordedMessage& message : messages_) {
    bool wanted = watched.empty() ||
                  std::find(watched.begin(), watched.end(), message.message) != watched.end();
    if (message.window == window && wanted) {
      result.push_back(message.message);
    }
  }
  return result;
}

// Unlike in For, an empty list here keeps nothing; Sequence behaves the same way.
std::vector<std::pair<HWND, UINT>> MessageLog::All(const std::vector<UINT>& watched) const {
  std::vector<std::pair<HWND, UINT>> result;
  for (const RecordedMessage& message : messages_) {
    if (std::find(watched.begin(), watched.end(), message.message) != watched.end()) {
      result.emplace_back(message.window, message.message);
    }
  }
  return result;
}

std::vector<RecordedMessage> MessageLog::Matching(HWND window, UINT message) const {
  std::vector<RecordedMessage> result;
  for (const RecordedMessage& each : messages_) {
    if (each.window == window && each.message == message) {
      result.push_back(each);
    }
  }
  return result;
}

std::vector<RecordedMessage> MessageLog::Sequence(HWND window,
                                                  const std::vector<UINT>& watched) const {
  std::vector<RecordedMessage> result;
  for (const RecordedMessage& each : messages_) {
    if (each.window == window &&
        std::find(watched.begin(), watched.end(), each.message) != watched.end()) {
      result.push_back(each);
    }
  }
  return result;
}

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageLog& log = MessageLog::Instance();
  // Recorded before it is handled, so messages sent from within a handler come after the one that
  // caused them.
  log.Record(RecordedMessage{window, message, wParam, lParam});
  if (const MessageLog::Handler* handler = log.HandlerFor(message)) {
    return (*handler)(window, wParam, lParam);
  }
  return DefWindowProc(window, message, wParam, lParam);
}

unsigned ModelSeed() {
  const char* chosen = std::getenv("DESK16_SEED");
  // A value that does not start with a number makes stoul throw.
  return chosen != nullptr ? static_cast<unsigned>(std::stoul(chosen)) : std::random_device{}();
}

void MemoryDisplay::WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) {
  lastDeadline_ = deadline;
  if (inputs_.empty()) {
    // With nothing queued, time jumps to the deadline so that timers fall due at once; max keeps
    // the clock from going back.
    if (deadline) {
      clock_ = std::max(clock_, *deadline);
      return;
    }
    // No input and no deadline means nothing could ever wake the loop, so the session is ended
    // instead of hanging.
    sink.EndSession(SessionEndKind::Forced);
    return;
  }
  // Taken off the queue before it runs, because the input may itself queue more, as MovePointer
  // does at the front.
  Input input = std::move(inputs_.front());
  inputs_.pop_front();
  // Inputs are a second apart: the clock starts at 1000, so the first one runs at 2000 unless a
  // test advanced it.
  clock_ += 1000;
  input(sink);
}

int& WindowTest::EndedWithCode() {
  static int code = -1;
  return code;
}

void WindowTest::SetUp() {
  log.Clear();
  EndedWithCode() = -1;
  // A test that starts over calls TearDown and SetUp while its platform still runs.
  platform.reset();
  platform = std::make_unique<Platform>();
  Prepare();
}

void WindowTest::Prepare() {
  SessionEnd::SetProcessEnder(processEnder);
  WNDCLASS recorder;
  recorder.lpfnWndProc = RecordingProcedure;
  recorder.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  recorder.lpszClassName = "Recorder";
  // A failed assertion returns from Prepare only, so a test that called UseDisplay carries on.
  ASSERT_NE(RegisterClass(&recorder), 0);
  recorder.style = CS_DBLCLKS;
  recorder.lpszClassName = "DoubleClicker";
  ASSERT_NE(RegisterClass(&recorder), 0);
}

void WindowTest::TearDown() {
  // Handlers often capture the test's locals by reference, and the platform outlives this call.
  // Clearing them here keeps a late message from reaching a dead local.
  log.Clear();
}

void WindowTest::UseDisplay() {
  // Windows made earlier go with the old platform, but the log keeps its messages and handlers.
  platform.reset();
  platform = std::make_unique<Platform>(PlatformSettings{&display, ScreenSize()});
  Prepare();
}

HWND WindowTest::MakeTopLevel(const char* title, DWORD style, RECT rect, HMENU menu) {
  // CreateWindow takes a size, not edges: the default 10,10,310,210 becomes 300 by 200.
  return CreateWindow("Recorder", title, style, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, HWND(), menu, HINSTANCE(), nullptr);
}

HWND WindowTest::MakeChild(HWND parent, UINT id, RECT rect, DWORD style) {
  // A child has no menu of its own, so its id travels in the menu argument.
  return CreateWindow("Recorder", "", style, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, parent, ChildIdMenu(id), HINSTANCE(), nullptr);
}

void WindowTest::Pump() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

}  // namespace desk16
