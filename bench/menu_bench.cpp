// Menu tracking's costs, as a script drives it: Alt+F to the drop-down presented on the screen,
// one step of the selection (which repaints two items, not the drop-down), and a drop-down
// opened and closed; the last two with 8 items and with 30.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "BenchWindows.h"
#include "platform/api/desk16.h"
#include "platform/display/ScriptInput.h"
#include "platform/display/ScriptParser.h"
#include "platform/user/Platform.h"
#include "platform/user/menus/MenuTracker.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

using Clock = std::chrono::steady_clock;

// A display whose input comes from the benchmark while menu tracking waits for it, and which
// reports what is presented.
class MenuBenchDisplay : public DisplayBackend {
 public:
  // Time moves only when the tracking waits, so timing code that reads this clock sees one
  // millisecond per wait, whatever the real speed.
  uint32_t Milliseconds() override { return clock_; }
  // The timeout is ignored: each wait returns as soon as the callback has run. A benchmark must
  // set onWait before anything waits, since it is called unchecked, while onPresent may still be
  // empty during start-up.
  void WaitForInput(InputSink& sink, std::optional<uint32_t>) override {
    ++clock_;
    onWait(sink);
  }
  void Present(const ScreenPixels&, std::span<const RECT> damaged) override {
    if (onPresent) {
      onPresent(damaged);
    }
  }
  void SetTitle(const std::string&) override {}
  void SetCursor(CursorShape) override {}
  void Beep() override {}

  std::function<void(InputSink&)> onWait;
  std::function<void(std::span<const RECT>)> onPresent;

 private:
  uint32_t clock_ = 0;
};

// The input a script's key command stands for.
std::vector<InputEvent> Keys(const std::string& chords) {
  Script script = ScriptParser::Parse("key " + chords + "\n", "bench");
  // Only the first command is taken, so the chords must stay on one line; "esc esc" is one command
  // with two chords. std::get throws if that command is not a key command.
  return ScriptInput::ForKeys(std::get<KeyCommand>(script.commands.front().action));
}

void Deliver(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    ScriptInput::Deliver(event, WindowSystem::Current().input);
  }
}

HMENU MenuBar(int items) {
  HMENU file = CreatePopupMenu();
  for (int item = 0; item < items; ++item) {
    std::string label = "&";
    // The mnemonic digit repeats after ten items: item 12 becomes "&2 Item number 12", the same
    // digit as item 2.
    label += std::to_string(item % 10);
    label += " Item number ";
    label += std::to_string(item);
    AppendMenu(file, MF_STRING, static_cast<UINT>(100 + item), label.c_str());
  }
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, PopupMenuId(file), "&File");
  AppendMenu(bar, MF_STRING, 900, "&Help");
  return bar;
}

void StartWithMenu(int items) {
  RegisterBenchClass();
  CreateWindow("Bench", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300, HWND(),
               MenuBar(items), HINSTANCE(), nullptr);
  // Handles the messages of creation here, ahead of the first timed round.
  DispatchAll();
}

// The area of the open drop-down's window.
int64_t DropDownArea() {
  std::vector<HWND> open = MenuTracker::OpenDropDowns();
  if (open.empty()) {
    return 0;
  }
  RECT rect;
  GetWindowRect(open.front(), &rect);
  // Widened to 64 bits before the multiplication.
  return int64_t{rect.right - rect.left} * (rect.bottom - rect.top);
}

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void BM_AltFToTheDropDownOnTheScreen(benchmark::State& state) {
  MenuBenchDisplay display;
  // Declared after the display it points to, so it is destroyed first.
  Platform platform(PlatformSettings{&display, ScreenSize()});
  StartWithMenu(8);
  std::vector<InputEvent> altF = Keys("alt+f");
  std::vector<InputEvent> close = Keys("esc esc");
  Clock::time_point presented;
  bool waited = false;
  display.onPresent = [&](std::span<const RECT>) {
    // Every present before the first wait overwrites the time, so the last one counts; those
    // caused by the closing keys come too late.
    if (!waited) {
      presented = Clock::now();
    }
  };
  display.onWait = [&](InputSink&) {
    waited = true;
    Deliver(close);
  };
  for (auto _ : state) {
    // Without this reset, presented would keep the previous round's time and the difference would
    // be negative.
    waited = false;
    Clock::time_point start = Clock::now();
    Deliver(altF);
    DispatchAll();
    // The first wait of the tracking loop came right after the drop-down was presented; the
    // closing keys are not timed.
    state.SetIterationTime(Seconds(presented - start));
  }
  state.SetLabel("per Alt+F keystroke");
}
BENCHMARK(BM_AltFToTheDropDownOnTheScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MoveTheSelectionOneItem(benchmark::State& state) {
  MenuBenchDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  StartWithMenu(static_cast<int>(state.range(0)));
  std::vector<InputEvent> altF = Keys("alt+f");
  std::vector<InputEvent> down = Keys("down");
  std::vector<InputEvent> close = Keys("esc esc");
  int waits = 0;
  int64_t damagedPixels = 0;
  Clock::time_point start;
  Clock::time_point presented;
  display.onPresent = [&](std::span<const RECT> damaged) {
    // The wait count marks the phase: 0 while the drop-down opens, 1 after Down is delivered, 2
    // once the closing keys go in. Only phase 1 is measured.
    if (waits != 1) {
      return;
    }
    presented = Clock::now();
    // Summed over all rounds and divided by the iterations at the end; overlapping rectangles
    // count twice.
    for (const RECT& rect : damaged) {
      damagedPixels += int64_t{rect.right - rect.left} * (rect.bottom - rect.top);
    }
  };
  int64_t dropDownPixels = 0;
  display.onWait = [&](InputSink&) {
    if (++waits == 1) {
      // Measured before the clock starts, so the query is not part of the step's time.
      dropDownPixels = DropDownArea();
      start = Clock::now();
      Deliver(down);
    } else {
      Deliver(close);
    }
  };
  for (auto _ : state) {
    waits = 0;
    Deliver(altF);
    DispatchAll();
    // Runs from just before Down is delivered to the last present before the second wait, which
    // leaves out opening and closing.
    state.SetIterationTime(Seconds(presented - start));
  }
  state.counters["repainted_pixels"] =
      benchmark::Counter(static_cast<double>(damagedPixels) / state.iterations());
  state.counters["drop_down_pixels"] = benchmark::Counter(static_cast<double>(dropDownPixels));
  state.SetLabel("per Down keystroke, presented; items: " + std::to_string(state.range(0)));
}
BENCHMARK(BM_MoveTheSelectionOneItem)
    ->Arg(8)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DropDownOpenedAndClosed(benchmark::State& state) {
  MenuBenchDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  StartWithMenu(static_cast<int>(state.range(0)));
  std::vector<InputEvent> altF = Keys("alt+f");
  std::vector<InputEvent> close = Keys("esc esc");
  // No manual time here: the ordinary timer covers the whole round, both Escapes included.
  display.onWait = [&](InputSink&) { Deliver(close); };
  for (auto _ : state) {
    Deliver(altF);
    DispatchAll();
  }
  std::string label = "items in the drop-down: ";
  label += std::to_string(state.range(0));
  state.SetLabel(label);
}
BENCHMARK(BM_DropDownOpenedAndClosed)->Arg(8)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
