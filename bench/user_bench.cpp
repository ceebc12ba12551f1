// The window manager's costs: key events through the input path into a window procedure, a
// full-screen repaint of twenty overlapping framed windows, and a dialog of twenty controls made
// from its template, shown and painted, beside twenty plain child windows made the same way.
#include <benchmark/benchmark.h>

#include "BenchWindows.h"
#include "SilentDisplay.h"
#include "platform/api/desk16.h"
#include "platform/user/Platform.h"
#include "platform/user/dialogs/DialogTemplateWriter.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

// Shared by CountingProcedure, which raises it, and the key benchmark, which resets and checks it.
int64_t charactersSeen = 0;

// Swallows WM_CHAR after counting it; every other message takes the default handling, so framing
// and painting cost what DefWindowProc costs.
LRESULT CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) {
    ++charactersSeen;
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// Needs a live Platform, and registers the class that later "Bench" windows use. Each window sits
// 16 right and 12 below the one before: number 19 starts at (304, 228) and ends at (624, 468), so
// neighbours overlap heavily.
HWND StartWithWindows(int count) {
  RegisterBenchClass(CountingProcedure);
  HWND last;
  for (int index = 0; index < count; ++index) {
    last = CreateWindow("Bench", "Overlapping window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        static_cast<INT>(index * 16), static_cast<INT>(index * 12), 320, 240,
                        HWND(), HMENU(), HINSTANCE(), nullptr);
  }
  return last;
}

void BM_KeyEventsIntoWindowProcedure(benchmark::State& state) {
  // Declared before the platform, which is given its address, so that it is destroyed after it.
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  StartWithWindows(1);
  // Dispatches what creating the window left pending, so that the timed loop does not pay for it.
  DispatchAll();
  InputSink& input = WindowSystem::Current().input;
  KeyEvent press{'A', 0x1E, false, KeyAction::Press, false, "a"};
  KeyEvent release{'A', 0x1E, false, KeyAction::Release, false, ""};
  // The library may call this function several times with different iteration counts, and the
  // global would carry over.
  charactersSeen = 0;
  for (auto _ : state) {
    input.KeyChanged(press);
    input.KeyChanged(release);
    DispatchAll();
  }
  // Only the press carries text, so one character is due per iteration: 1000 iterations must count
  // exactly 1000.
  if (charactersSeen != static_cast<int64_t>(state.iterations())) {
    state.SkipWithError("a key press did not reach the window procedure as a character");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
  state.SetLabel("key events (press and release)");
}
BENCHMARK(BM_KeyEventsIntoWindowProcedure);

void BM_FullScreenRepaintOfTwentyOverlappingWindows(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  StartWithWindows(20);
  DispatchAll();
  for (auto _ : state) {
    // The null window stands for the whole screen, and TRUE has backgrounds erased as well.
    InvalidateRect(HWND(), nullptr, TRUE);
    DispatchAll();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel("full-screen repaints");
}
BENCHMARK(BM_FullScreenRepaintOfTwentyOverlappingWindows)->Unit(benchmark::kMicrosecond);

// Ten labels and ten push buttons in two columns.
std::vector<BYTE> TwentyControlTemplate() {
  DialogTemplateWriter writer(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                              RECT{10, 10, 250, 200}, "Twenty controls");
  for (int row = 0; row < 10; ++row) {
    // Rows are 18 units apart: row 9 has top 166, so its button ends at 180, inside the dialog's
    // height of 190.
    int top = 4 + row * 18;
    writer.Add(DIALOG_CLASS_STATIC, static_cast<UINT>(100 + row), WS_VISIBLE | SS_LEFT,
               RECT{4, static_cast<int16_t>(top + 2), 120, static_cast<int16_t>(top + 12)},
               "&Label of a row");
    // Only row 0 gets the default button style; a dialog has one default button at a time.
    writer.Add(DIALOG_CLASS_BUTTON, static_cast<UINT>(200 + row),
               WS_VISIBLE | WS_TABSTOP | (row == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
               RECT{130, static_cast<int16_t>(top), 230, static_cast<int16_t>(top + 14)},
               "Push &button");
  }
  return writer.Bytes();
}

// TRUE for WM_INITDIALOG lets the dialog manager set the initial focus; FALSE leaves all other
// messages to its default handling.
BOOL PlainDialogProcedure(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

void BM_CreateAndShowDialogOfTwentyControls(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  StartWithWindows(1);
  DispatchAll();
  // Built once outside the loop, so writing the template is not timed.
  std::vector<BYTE> bytes = TwentyControlTemplate();
  for (auto _ : state) {
    HWND dialog =
        CreateDialogIndirect(HINSTANCE(), bytes.data(), bytes.size(), HWND(), PlainDialogProcedure);
    DispatchAll();
    if (!dialog) {
      state.SkipWithError("the dialog was not made");
      break;
    }
    // Destroying within the iteration keeps dialogs from piling up, and its cost is part of the
    // measured time.
    DestroyWindow(dialog);
    DispatchAll();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel("dialogs made, shown, painted and destroyed");
}
BENCHMARK(BM_CreateAndShowDialogOfTwentyControls)->Unit(benchmark::kMicrosecond);

// The same window count without the dialog manager: what the dialog's own work adds.
void BM_CreateAndShowWindowOfTwentyPlainChildren(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  // Also registers the "Bench" class that the parent and children below are made from.
  StartWithWindows(1);
  DispatchAll();
  for (auto _ : state) {
    HWND parent = CreateWindow("Bench", "Twenty children", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20,
                               20, 540, 420, HWND(), HMENU(), HINSTANCE(), nullptr);
    for (int index = 0; index < 20; ++index) {
      // Two columns of ten: index 19 lands at (270, 352) and ends at (520, 382), within the
      // 540x420 parent.
      CreateWindow("Bench", "Child", WS_CHILD | WS_VISIBLE, static_cast<INT>(10 + index % 2 * 260),
                   static_cast<INT>(10 + index / 2 * 38), 250, 30, parent,
                   ChildIdMenu(static_cast<UINT>(100 + index)), HINSTANCE(), nullptr);
    }
    DispatchAll();
    // Takes the twenty children with it.
    DestroyWindow(parent);
    DispatchAll();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel("windows made, shown, painted and destroyed");
}
BENCHMARK(BM_CreateAndShowWindowOfTwentyPlainChildren)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desk16

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
