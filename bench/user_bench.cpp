// The window manager's costs: key events through the input path into a window procedure, and a
// full-screen repaint of twenty overlapping framed windows.
#include <benchmark/benchmark.h>

#include "SilentDisplay.h"
#include "platform/api/desk16.h"
#include "platform/user/WindowSystem.h"

namespace desk16 {
namespace {

int64_t charactersSeen = 0;

LRESULT CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) {
    ++charactersSeen;
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

HWND StartWithWindows(SilentDisplay& display, int count) {
  StartWindowSystem(display, 640, 480);
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = CountingProcedure;
  windowClass.hbrBackground = ColorIndexBrush(COLOR_WINDOW);
  windowClass.lpszClassName = "Bench";
  RegisterClass(&windowClass);
  HWND last;
  for (int index = 0; index < count; ++index) {
    last = CreateWindow("Bench", "Overlapping window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        static_cast<INT>(index * 16), static_cast<INT>(index * 12), 320, 240,
                        HWND(), HMENU(), HINSTANCE(), nullptr);
  }
  return last;
}

void DispatchAll() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

void BM_KeyEventsIntoWindowProcedure(benchmark::State& state) {
  SilentDisplay display;
  StartWithWindows(display, 1);
  DispatchAll();
  InputSink& input = WindowSystem::Get().input;
  KeyEvent press{'A', 0x1E, false, KeyAction::Press, false, "a"};
  KeyEvent release{'A', 0x1E, false, KeyAction::Release, false, ""};
  charactersSeen = 0;
  for (auto _ : state) {
    input.KeyChanged(press);
    input.KeyChanged(release);
    DispatchAll();
  }
  if (charactersSeen != static_cast<int64_t>(state.iterations())) {
    state.SkipWithError("a key press did not reach the window procedure as a character");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
  state.SetLabel("key events (press and release)");
}
BENCHMARK(BM_KeyEventsIntoWindowProcedure);

void BM_FullScreenRepaintOfTwentyOverlappingWindows(benchmark::State& state) {
  SilentDisplay display;
  StartWithWindows(display, 20);
  DispatchAll();
  for (auto _ : state) {
    InvalidateRect(HWND(), nullptr, TRUE);
    DispatchAll();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel("full-screen repaints");
}
BENCHMARK(BM_FullScreenRepaintOfTwentyOverlappingWindows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
