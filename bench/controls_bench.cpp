// The controls' costs: a list box of ten thousand names filled from a directory (against reading
// and sorting that directory alone), scrolled a page and jumped by a letter; and one key typed
// into an edit of two hundred characters up to its repaint.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchWindows.h"
#include "SilentDisplay.h"
#include "platform/api/desk16.h"
#include "platform/user/Platform.h"
#include "platform/user/controls/ListBoxItems.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

constexpr int kNames = 10000;

// Ten thousand empty files in mixed case, made once for the whole run.
const std::string& NamesDirectory() {
  static const std::string directory = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "desk16-bench-names";
    std::filesystem::create_directories(path);
    for (int index = 0; index < kNames; ++index) {
      std::string name = (index % 2 ? "File" : "file") + std::to_string((index * 7919) % kNames);
      std::filesystem::path file = path / (name + ".pas");
      if (!std::filesystem::exists(file)) {
        std::ofstream{file};
      }
    }
    return path.string();
  }();
  return directory;
}

HWND StartWithList(DWORD style) {
  RegisterBenchClass();
  HWND parent = CreateWindow("Bench", "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                             HWND(), HMENU(), HINSTANCE(), nullptr);
  return CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 200, parent,
                      ChildIdMenu(1), HINSTANCE(), nullptr);
}

void FillFromDirectory(HWND list) {
  std::string pathPattern = NamesDirectory() + "/*.pas";
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  SendMessage(list, LB_DIR, DDL_READWRITE, PointerParameter(pathPattern.data()));
}

// A list box of every name, with the focus, its first paint done.
HWND StartWithFilledList() {
  HWND list = StartWithList(LBS_STANDARD);
  FillFromDirectory(list);
  SetFocus(list);
  DispatchAll();
  return list;
}

void BM_ReadAndSortDirectoryAlone(benchmark::State& state) {
  const std::string& directory = NamesDirectory();
  for (auto _ : state) {
    std::vector<std::string> names;
    DIR* open = opendir(directory.c_str());
    while (const dirent* entry = readdir(open)) {
      std::string_view name = entry->d_name;
      if (name.size() > 4 && name.substr(name.size() - 4) == ".pas") {
        names.emplace_back(name);
      }
    }
    closedir(open);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& left, const std::string& right) {
                       return ListBoxItems::Compare(left, right) < 0;
                     });
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_ReadAndSortDirectoryAlone)->Unit(benchmark::kMillisecond);

void BM_ListBoxFilledByLbDir(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  HWND list = StartWithList(LBS_STANDARD);
  for (auto _ : state) {
    FillFromDirectory(list);
    UpdateWindow(list);
  }
  state.counters["items"] = static_cast<double>(SendMessage(list, LB_GETCOUNT, 0, 0));
}
BENCHMARK(BM_ListBoxFilledByLbDir)->Unit(benchmark::kMillisecond);

// What a dialog that reads the directory itself does: one LB_ADDSTRING a name, between
// WM_SETREDRAW off and on; the names already sorted (argument 1) or in the directory's own
// order (argument 0).
void BM_ListBoxFilledByAddString(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  HWND list = StartWithList(LBS_STANDARD);
  std::vector<std::string> names;
  for (int index = 0; index < kNames; ++index) {
    names.push_back("name" + std::to_string((index * 7919) % kNames));
  }
  if (state.range(0) != 0) {
    std::sort(names.begin(), names.end(), [](const std::string& left, const std::string& right) {
      return ListBoxItems::Compare(left, right) < 0;
    });
  }
  for (auto _ : state) {
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : names) {
      SendMessage(list, LB_ADDSTRING, 0, PointerParameter(const_cast<char*>(name.c_str())));
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    UpdateWindow(list);
  }
}
BENCHMARK(BM_ListBoxFilledByAddString)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListBoxOfTenThousandPageDown(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  HWND list = StartWithFilledList();
  for (auto _ : state) {
    SendMessage(list, WM_KEYDOWN, VK_NEXT, 0);
    SendMessage(list, WM_KEYDOWN, VK_HOME, 0);
    DispatchAll();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ListBoxOfTenThousandPageDown)->Unit(benchmark::kMicrosecond);

void BM_ListBoxOfTenThousandLetterKey(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  HWND list = StartWithFilledList();
  for (auto _ : state) {
    // From the top, 'f' goes to the next name and End to the far end: each pass moves far.
    SendMessage(list, WM_KEYDOWN, VK_END, 0);
    SendMessage(list, WM_CHAR, 'f', 0);
    DispatchAll();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ListBoxOfTenThousandLetterKey)->Unit(benchmark::kMicrosecond);

void BM_EditKeyToRepaint(benchmark::State& state) {
  SilentDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  HWND list = StartWithList(0);
  HWND edit = CreateWindow("EDIT", std::string(200, 'n').c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER,
                           10, 220, 200, 20, GetParent(list), ChildIdMenu(2), HINSTANCE(), nullptr);
  SetFocus(edit);
  SendMessage(edit, WM_KEYDOWN, VK_END, 0);
  DispatchAll();
  // A key and its undoing keep the text at two hundred characters.
  for (auto _ : state) {
    SendMessage(edit, WM_CHAR, 'x', 0);
    UpdateWindow(edit);
    SendMessage(edit, WM_CHAR, '\b', 0);
    UpdateWindow(edit);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EditKeyToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
