// What naming costs a script: finding a button by its text among many (a catalog of every
// window, the match, the part of it that shows), beside delivering the click itself to the
// window manager, per click.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchWindows.h"
#include "SilentDisplay.h"
#include "platform/api/desk16.h"
#include "platform/display/PlatformScriptHost.h"
#include "platform/user/Platform.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// A window holding `count` buttons in rows of ten, "Button 0" to "Button count-1".
void MakeButtons(int count) {
  HWND window = CreateWindow("Bench", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                             HWND(), HMENU(), HINSTANCE(), nullptr);
  for (int index = 0; index < count; ++index) {
    std::string text = "Button " + std::to_string(index);
    CreateWindow("BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                 4 + (index % 10) * 62, 4 + (index / 10) * 22, 60, 20, window,
                 ChildIdMenu(static_cast<UINT>(100 + index)), HINSTANCE(), nullptr);
  }
  DispatchAll();
}

// The platform with `count` buttons on the screen, for one benchmark.
class ButtonsOnScreen {
 public:
  explicit ButtonsOnScreen(int count) : platform_(PlatformSettings{&display_, ScreenSize()}) {
    RegisterBenchClass();
    MakeButtons(count);
  }

 private:
  SilentDisplay display_;
  Platform platform_;
};

void BM_LocateNamedButton(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  ButtonsOnScreen screen(count);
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
  int count = static_cast<int>(state.range(0));
  ButtonsOnScreen screen(count);
  InputSink& input = WindowSystem::Current().input;
  POINT point{30, 30};
  for (auto _ : state) {
    input.MouseMoved(point);
    input.MouseButtonChanged(MouseButton::Left, KeyAction::Press, point);
    input.MouseButtonChanged(MouseButton::Left, KeyAction::Release, point);
    DispatchAll();
  }
  state.SetLabel(std::to_string(count) + " buttons");
}
BENCHMARK(BM_ClickAtPoint)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
