// The display back-ends: what the SDL window costs while idle, to its first frame and per
// upload, and how fast the script driver produces input. The SDL figures need an X display;
// run under xvfb-run -a when there is none.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/api/desk16.h"
#include "platform/display/ScriptParser.h"
#include "platform/display/ScriptRunner.h"
#include "platform/display/sdl/SdlDisplay.h"
#include "platform/user/Platform.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

class CountingSink : public InputSink {
 public:
  void MouseMoved(POINT) override { ++events; }
  void MouseButtonChanged(MouseButton, KeyAction, POINT) override { ++events; }
  void KeyChanged(const KeyEvent&) override { ++events; }
  void CharactersTyped(const std::string&) override { ++events; }
  void EndSession(SessionEndKind) override { ended = true; }
  void HostWindowClosed() override { ended = true; }
  int64_t events = 0;
  bool ended = false;
};

class SilentHost : public ScriptHost {
 public:
  RECT ScreenBounds() override { return {0, 0, 640, 480}; }
  std::string DumpMenu() override { return ""; }
  std::string DumpWindows() override { return ""; }
  POINT Locate(const TargetName&, MouseGesture) override { return {0, 0}; }
  std::optional<POINT> LocateMenuStep(const std::vector<std::string>&, size_t) override {
    return std::nullopt;
  }
  void Check(const ExpectCommand&) override {}
  void WriteScreenshot(const std::string&) override {}
  void Print(std::string_view) override {}
  void Complain(std::string_view) override {}
};

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

bool HaveDisplay(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("needs an X display: run under xvfb-run -a");
    return false;
  }
  return true;
}

std::vector<uint32_t> TestCard(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t index = 0; index < pixels.size(); ++index) {
    pixels[index] = static_cast<uint32_t>(index * 2654435761u) & 0x00FFFFFF;
  }
  return pixels;
}

// CPU time, all threads, spent while the window waits a second for input that never comes.
void BM_SdlIdleCpu(benchmark::State& state) {
  if (!HaveDisplay(state)) {
    return;
  }
  SdlDisplay display(640, 480, 1, nullptr);
  std::vector<uint32_t> screen = TestCard(640, 480);
  RECT whole{0, 0, 640, 480};
  display.Present(ScreenPixels{screen.data(), 640, 480, 640}, std::span<const RECT>(&whole, 1));
  CountingSink sink;
  double cpuSeconds = 0;
  for (auto _ : state) {
    double before = ProcessCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    // The window's own events (shown, exposed, the pointer entering) may end a wait early.
    uint32_t deadline = display.Milliseconds() + 1000;
    while (display.Milliseconds() < deadline) {
      display.WaitForInput(sink, deadline);
    }
    cpuSeconds += ProcessCpuSeconds() - before;
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["peak_rss_mib"] = benchmark::Counter(PeakResidentMebibytes());
  state.counters["cpu_ms_per_idle_s"] =
      benchmark::Counter(cpuSeconds * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SdlIdleCpu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// From nothing to the first full frame on screen: SDL start, window, upload.
void BM_SdlFirstFrame(benchmark::State& state) {
  if (!HaveDisplay(state)) {
    return;
  }
  std::vector<uint32_t> screen = TestCard(640, 480);
  RECT whole{0, 0, 640, 480};
  for (auto _ : state) {
    SdlDisplay display(640, 480, 1, nullptr);
    display.Present(ScreenPixels{screen.data(), 640, 480, 640}, std::span<const RECT>(&whole, 1));
  }
}
BENCHMARK(BM_SdlFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// Uploading the whole 640x480 screen at scale 1 and 2, and one 100x20 caption-sized rectangle.
void BM_SdlPresent(benchmark::State& state) {
  if (!HaveDisplay(state)) {
    return;
  }
  int scale = static_cast<int>(state.range(0));
  RECT damaged = state.range(1) != 0 ? RECT{0, 0, 640, 480} : RECT{100, 100, 200, 120};
  SdlDisplay display(640, 480, scale, nullptr);
  std::vector<uint32_t> screen = TestCard(640, 480);
  for (auto _ : state) {
    display.Present(ScreenPixels{screen.data(), 640, 480, 640}, std::span<const RECT>(&damaged, 1));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdlPresent)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"scale", "whole"})
    ->Unit(benchmark::kMicrosecond);

// Key events the script driver produces per second, a typed line at a time.
// A script typing the same text on each of its lines.
Script TypingScript(const std::string& typed, int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) {
    text += "type " + typed + "\n";
  }
  return ScriptParser::Parse(text, "bench");
}

// Runs a script to its end at once, letting its waits pass, with afterStep after each step.
void RunToEnd(ScriptRunner& runner, InputSink& sink, void (*afterStep)()) {
  uint32_t now = 0;
  for (;;) {
    ScriptStep step = runner.Advance(sink, now);
    if (step.progress == ScriptProgress::Ended) {
      return;
    }
    now = step.progress == ScriptProgress::Waiting ? step.wakeAt : now;
    afterStep();
  }
}

void BM_ScriptTyping(benchmark::State& state) {
  Script script = TypingScript("The quick brown fox jumps over the lazy dog, 1234567890!", 100);
  SilentHost host;
  int64_t events = 0;
  for (auto _ : state) {
    ScriptRunner runner(script, host);
    CountingSink sink;
    RunToEnd(runner, sink, [] {});
    events += sink.events;
  }
  state.SetItemsProcessed(events);
}
BENCHMARK(BM_ScriptTyping)->Unit(benchmark::kMillisecond);

// The whole input path a script takes: script driver, input router, queue, TranslateMessage and
// a window procedure that counts the characters it is sent.
class QuietDisplay : public DisplayBackend {
 public:
  uint32_t Milliseconds() override { return 0; }
  void WaitForInput(InputSink&, std::optional<uint32_t>) override {}
  void Present(const ScreenPixels&, std::span<const RECT>) override {}
  void SetTitle(const std::string&) override {}
  void SetCursor(CursorShape) override {}
  void Beep() override {}
};

// Passes the script's input to the window manager, but keeps the end of the script from ending
// the benchmark's process.
class ForwardingSink : public InputSink {
 public:
  explicit ForwardingSink(InputSink& target) : target_(target) {}
  void MouseMoved(POINT point) override { target_.MouseMoved(point); }
  void MouseButtonChanged(MouseButton button, KeyAction action, POINT point) override {
    target_.MouseButtonChanged(button, action, point);
  }
  void KeyChanged(const KeyEvent& key) override { target_.KeyChanged(key); }
  void CharactersTyped(const std::string& utf8) override { target_.CharactersTyped(utf8); }
  void EndSession(SessionEndKind) override {}
  void HostWindowClosed() override {}

 private:
  InputSink& target_;
};

int64_t charactersReceived = 0;

LRESULT CharacterCounter(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) {
    ++charactersReceived;
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

void DispatchWaiting() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

void BM_ScriptKeysIntoWindowProcedure(benchmark::State& state) {
  QuietDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  WNDCLASS counterClass;
  counterClass.lpfnWndProc = CharacterCounter;
  counterClass.lpszClassName = "CharacterCounter";
  RegisterClass(&counterClass);
  CreateWindow("CharacterCounter", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
               HWND(), HMENU(), HINSTANCE(), nullptr);
  DispatchWaiting();
  const std::string typed = "the quick brown fox jumps over the lazy dog";
  constexpr int kLines = 20;
  Script script = TypingScript(typed, kLines);
  SilentHost host;
  ForwardingSink sink(WindowSystem::Current().input);
  charactersReceived = 0;
  int64_t expected = 0;
  for (auto _ : state) {
    ScriptRunner runner(script, host);
    RunToEnd(runner, sink, DispatchWaiting);
    expected += kLines * static_cast<int64_t>(typed.size());
  }
  if (charactersReceived != expected) {
    state.SkipWithError("the typed characters did not all reach the window procedure");
  }
  // Each character is a key press and a key release.
  state.SetItemsProcessed(charactersReceived * 2);
  state.SetLabel("key events");
}
BENCHMARK(BM_ScriptKeysIntoWindowProcedure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
