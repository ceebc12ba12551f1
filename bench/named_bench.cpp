// What naming costs a script: finding a button by its text among many (a catalog of every
// window, the match, the part of it that shows), beside delivering the click itself to the
// window manager, per click.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/api/desk16.h"
#include "platform/display/PlatformScriptHost.h"
#include "platform/user/Platform.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

class QuietDisplay : public DisplayBackend {
 public:
  uint32_t Milliseconds() override { return 0; }
  void WaitForInput(InputSink&, std::optional<uint32_t>) override {}
  void Present(const ScreenPixels&, std::span<const RECT>) override {}
  void SetTitle(const std::string&) override {}
  void SetCursor(CursorShape) override {}
  void Beep() override {}
};

void DispatchWaiting() {
  MSG message;
  while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

// A window holding `count` buttons in rows of ten, "Button 0" to "Button count-1".
void MakeButtons(int count) {
  HWND window = CreateWindow("Desk16Window", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640,
                             480, HWND(), HMENU(), HINSTANCE(), nullptr);
  for (int index = 0; index < count; ++index) {
    std::string text = "Button " + std::to_string(index);
    CreateWindow("BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                 4 + (index % 10) * 62, 4 + (index / 10) * 22, 60, 20, window,
                 ChildIdMenu(static_cast<UINT>(100 + index)), HINSTANCE(), nullptr);
  }
  DispatchWaiting();
}

LRESULT Plain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

void RegisterPlainClass() {
  WNDCLASS plain;
  plain.lpfnWndProc = Plain;
  plain.lpszClassName = "Desk16Window";
  RegisterClass(&plain);
}

void BM_LocateNamedButton(benchmark::State& state) {
  QuietDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  RegisterPlainClass();
  int count = static_cast<int>(state.range(0));
  MakeButtons(count);
  PlatformScriptHost host;
  TargetName last{ShownName{"Button " + std::to_string(count - 1), std::nullopt}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(host.Locate(last, MouseGesture::Click));
  }
  state.SetLabel(std::to_string(count) + " buttons");
}
BENCHMARK(BM_LocateNamedButton)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The click itself: the press and release at a point through the window manager to the button.
void BM_ClickAtPoint(benchmark::State& state) {
  QuietDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  RegisterPlainClass();
  int count = static_cast<int>(state.range(0));
  MakeButtons(count);
  InputSink& input = WindowSystem::Current().input;
  POINT point{30, 30};
  for (auto _ : state) {
    input.MouseMoved(point);
    input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, point);
    input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, point);
    DispatchWaiting();
  }
  state.SetLabel(std::to_string(count) + " buttons");
}
BENCHMARK(BM_ClickAtPoint)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
