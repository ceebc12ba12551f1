// The framework's costs: one message through a handler table three classes deep against a direct
// virtual call, and the File Open dialog opened on a directory of 10,000 matching files to its
// first frame against reading and sorting that directory alone, and both against the floor of
// the same system calls with a plain sort.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SilentDisplay.h"
#include "platform/api/desk16.h"
#include "platform/framework/DirectoryListing.h"
#include "platform/framework/FileOpenDialog.h"
#include "platform/user/Platform.h"
#include "platform/user/controls/WildcardPattern.h"
#include "platform/user/windows/InputSink.h"
#include "platform/user/windows/WindowSystem.h"

namespace desk16 {
namespace {

constexpr UINT kCounted = WM_USER + 7;

// Presses Esc whenever the window system waits for input: a modal dialog ends at its first
// idle moment, when everything has been painted.
class EscapingDisplay : public SilentDisplay {
 public:
  void WaitForInput(InputSink& sink, std::optional<uint32_t> deadline) override {
    SilentDisplay::WaitForInput(sink, deadline);
    sink.KeyChanged(KeyEvent{VK_ESCAPE, 0, false, KeyAction::Press, false, ""});
    sink.KeyChanged(KeyEvent{VK_ESCAPE, 0, false, KeyAction::Release, false, ""});
  }
};

class FirstLevel : public WindowObject {
 public:
  FirstLevel() : WindowObject(nullptr, "bench") {}
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(WindowObject::Handlers(),
                                    {OnMessage(WM_USER + 1, &FirstLevel::Count)});
    return table;
  }
  // The same work reached by a plain virtual call, for comparison.
  virtual void Direct(MessageRecord& message) { Count(message); }
  int64_t count = 0;

 protected:
  void Count(MessageRecord& message) {
    ++count;
    message.result = count;
  }
};

class SecondLevel : public FirstLevel {
 public:
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(
        FirstLevel::Handlers(),
        {OnMessage(WM_USER + 2, &SecondLevel::Count), OnMessage(WM_USER + 3, &SecondLevel::Count)});
    return table;
  }
};

class ThirdLevel : public SecondLevel {
 public:
  const HandlerTable& Handlers() const override {
    static const HandlerTable table(
        SecondLevel::Handlers(),
        {OnMessage(WM_USER + 4, &ThirdLevel::Count), OnMessage(kCounted, &ThirdLevel::Count)});
    return table;
  }
  void Direct(MessageRecord& message) override { Count(message); }
};

void BM_HandlerTableDispatch(benchmark::State& state) {
  Platform platform;
  ThirdLevel window;
  window.Create();
  for (auto _ : state) {
    benchmark::DoNotOptimize(WindowObject::StandardProcedure(window.Handle(), kCounted, 0, 0));
  }
  state.counters["handled"] = static_cast<double>(window.count);
}
BENCHMARK(BM_HandlerTableDispatch);

void BM_DirectVirtualCall(benchmark::State& state) {
  Platform platform;
  std::unique_ptr<FirstLevel> window = std::make_unique<ThirdLevel>();
  benchmark::DoNotOptimize(window.get());
  MessageRecord message{HWND(), kCounted, 0, 0, 0};
  for (auto _ : state) {
    window->Direct(message);
    benchmark::DoNotOptimize(message.result);
  }
}
BENCHMARK(BM_DirectVirtualCall);

// 10,000 empty files "file00000.pas".. in a fresh directory, removed at exit.
const std::string& TenThousandFiles() {
  static const std::string directory = [] {
    char pattern[] = "/tmp/desk16-bench-XXXXXX";
    std::string made = mkdtemp(pattern);
    for (int index = 0; index < 10000; ++index) {
      char name[32];
      std::snprintf(name, sizeof name, "/FILE%05d.pas", 9999 - index);
      std::ofstream(made + name).put('\n');
    }
    std::atexit([] { std::filesystem::remove_all(TenThousandFiles()); });
    return made;
  }();
  return directory;
}

void BM_ReadAndSortDirectory(benchmark::State& state) {
  const std::string& directory = TenThousandFiles();
  std::string problem;
  for (auto _ : state) {
    auto listing = DirectoryListing::Read(directory, "*.pas", problem);
    benchmark::DoNotOptimize(listing->Files().data());
  }
}
BENCHMARK(BM_ReadAndSortDirectory)->Unit(benchmark::kMillisecond);

// The floor under both: the same system calls and filter, the names sorted by their bytes alone.
void BM_ReadDirectoryFloor(benchmark::State& state) {
  const std::string& directory = TenThousandFiles();
  WildcardPattern matcher("*.pas");
  for (auto _ : state) {
    std::vector<std::string> names;
    DIR* stream = opendir(directory.c_str());
    while (const dirent* entry = readdir(stream)) {
      if (entry->d_type == DT_REG && matcher.Matches(entry->d_name)) {
        names.emplace_back(entry->d_name);
      }
    }
    closedir(stream);
    std::sort(names.begin(), names.end());
    benchmark::DoNotOptimize(names.data());
  }
}
BENCHMARK(BM_ReadDirectoryFloor)->Unit(benchmark::kMillisecond);

void BM_FileOpenDialogToFirstFrame(benchmark::State& state) {
  const std::string& directory = TenThousandFiles();
  EscapingDisplay display;
  Platform platform(PlatformSettings{&display, ScreenSize()});
  char buffer[FileOpenDialog::kNameBufferSize];
  int cancelled = 0;
  for (auto _ : state) {
    std::snprintf(buffer, sizeof buffer, "%s/*.pas", directory.c_str());
    FileOpenDialog dialog(nullptr, buffer);
    cancelled += dialog.Execute() == 0 ? 1 : 0;
  }
  state.counters["cancelled"] = cancelled;
}
BENCHMARK(BM_FileOpenDialogToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace desk16

BENCHMARK_MAIN();
