// Kernel services against the floors they cannot beat: the same system calls without the work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/kernel.h"
#include "platform/kernel/KernelPlatform.h"
#include "platform/kernel/ProfileFile.h"
#include "platform/kernel/ProfileParser.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/kernel/ProfileWriteGroup.h"

namespace {

// A scratch directory on the disk the profiles would live on, removed at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "desk16-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("desk16: mkdtemp");
      std::exit(1);
    }
    root_ = pattern;
  }
  ~Scratch() { std::filesystem::remove_all(root_); }
  std::string Path(const std::string& name) const { return root_ + "/" + name; }

 private:
  std::string root_;
};

const Scratch& Directory() {
  static Scratch scratch;
  return scratch;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// About 1 MB: 20 sections of 1,000 keys holding paths, as a long recent-files history would.
std::string LargeProfile() {
  std::string text;
  char line[96];
  for (int section = 0; section < 20; ++section) {
    text += "[Section" + std::to_string(section) + "]\n";
    for (int key = 0; key < 1000; ++key) {
      std::snprintf(line, sizeof line, "File%04d=/home/ann/projects/demo/source/unit%05d.pas\n",
                    key, section * 1000 + key);
      text += line;
    }
  }
  return text;
}

const std::string& LargeProfilePath() {
  static const std::string path = [] {
    std::string file = Directory().Path("large.ini");
    WriteFile(file, LargeProfile());
    return file;
  }();
  return path;
}

const std::string& SmallProfilePath() {
  static const std::string path = [] {
    std::string file = Directory().Path("test.ini");
    WriteFile(file,
              "[MyFiles]\nFile1=/home/ann/a.pas\nFile2=/home/ann/b.pas\n"
              "File3=/home/ann/c.pas\nFile4=/home/ann/d.pas\nFile5=/home/ann/e.pas\n");
    return file;
  }();
  return path;
}

std::string ReadWhole(const std::string& path) {
  std::string bytes;
  int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  char chunk[65536];
  ssize_t count = 0;
  while ((count = read(descriptor, chunk, sizeof chunk)) > 0) {
    bytes.append(chunk, static_cast<size_t>(count));
  }
  close(descriptor);
  return bytes;
}

long MinorFaults() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Page faults per call: memory given back to the kernel after each call costs a fault per page
// on the next, which the time alone does not explain.
class FaultCounter {
 public:
  explicit FaultCounter(benchmark::State& state) : state_(state), start_(MinorFaults()) {}
  ~FaultCounter() {
    state_.counters["faults"] = benchmark::Counter(static_cast<double>(MinorFaults() - start_),
                                                   benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long start_;
};

// One memchr a line, the least any parser of lines must do.
size_t CountLineEnds(std::string_view bytes) {
  size_t lines = 0;
  for (const char* at = bytes.data();
       (at = static_cast<const char*>(std::memchr(at, '\n', bytes.data() + bytes.size() - at)));
       ++at) {
    ++lines;
  }
  return lines;
}

void FloorReadAndFindLineEnds(benchmark::State& state) {
  const std::string& path = LargeProfilePath();
  // One buffer for every call: the floor pays for no memory the system must hand out afresh.
  std::unique_ptr<char[]> buffer(new char[std::filesystem::file_size(path)]);
  FaultCounter faults(state);
  for (auto _ : state) {
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    fstat(descriptor, &status);
    std::string_view bytes(buffer.get(),
                           static_cast<size_t>(read(descriptor, buffer.get(), status.st_size)));
    close(descriptor);
    benchmark::DoNotOptimize(CountLineEnds(bytes));
  }
}
BENCHMARK(FloorReadAndFindLineEnds)->Unit(benchmark::kMicrosecond);

// The parser's floor: one memchr pass for the line ends over the same bytes, in memory.
void FloorFindLineEndsInMemory(benchmark::State& state) {
  std::string text = LargeProfile();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CountLineEnds(text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(FloorFindLineEndsInMemory)->Unit(benchmark::kMicrosecond);

void ParseLargeProfileInMemory(benchmark::State& state) {
  std::string text = LargeProfile();
  // Built in the memory of the last index, as the cache and the writer build theirs.
  desk16::ProfileIndex index;
  FaultCounter faults(state);
  for (auto _ : state) {
    index = desk16::ProfileParser::Parse(text, std::move(index));
    benchmark::DoNotOptimize(index.Sections().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseLargeProfileInMemory)->Unit(benchmark::kMicrosecond);

// The whole file read and parsed, with nothing cached, as the first lookup after a change.
void ReadAndParseLargeProfile(benchmark::State& state) {
  desk16::KernelPlatform platform;
  const std::string& path = LargeProfilePath();
  desk16::ProfileStore& store = desk16::ProfileStore::Current();
  FaultCounter faults(state);
  for (auto _ : state) {
    store.Cache().Clear();
    benchmark::DoNotOptimize(store.Read(path)->Index().Sections().data());
  }
}
BENCHMARK(ReadAndParseLargeProfile)->Unit(benchmark::kMicrosecond);

// One key of the large profile with nothing cached: read, parse and find.
void ColdLookupInLargeProfile(benchmark::State& state) {
  desk16::KernelPlatform platform;
  const std::string& path = LargeProfilePath();
  char value[146];
  FaultCounter faults(state);
  for (auto _ : state) {
    desk16::ProfileStore::Current().Cache().Clear();
    benchmark::DoNotOptimize(
        GetPrivateProfileString("Section19", "File0999", "", value, 144, path.c_str()));
  }
}
BENCHMARK(ColdLookupInLargeProfile)->Unit(benchmark::kMicrosecond);

// The write path's read and parse: a write that finds the value already there takes the lock,
// reads and parses the file, and writes nothing.
void WritePathReadAndParseLargeProfile(benchmark::State& state) {
  desk16::KernelPlatform platform;
  const std::string& path = LargeProfilePath();
  FaultCounter faults(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WritePrivateProfileString(
        "Section19", "File0999", "/home/ann/projects/demo/source/unit19999.pas", path.c_str()));
  }
}
BENCHMARK(WritePathReadAndParseLargeProfile)->Unit(benchmark::kMicrosecond);

void FloorOpenReadClose(benchmark::State& state) {
  const std::string& path = SmallProfilePath();
  char buffer[4096];
  for (auto _ : state) {
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(read(descriptor, buffer, sizeof buffer));
    close(descriptor);
  }
}
BENCHMARK(FloorOpenReadClose);

void ColdGetPrivateProfileString(benchmark::State& state) {
  desk16::KernelPlatform platform;
  const std::string& path = SmallProfilePath();
  char value[146];
  for (auto _ : state) {
    desk16::ProfileStore::Current().Cache().Clear();
    benchmark::DoNotOptimize(
        GetPrivateProfileString("MyFiles", "File5", "", value, 144, path.c_str()));
  }
}
BENCHMARK(ColdGetPrivateProfileString);

void CachedGetPrivateProfileString(benchmark::State& state) {
  desk16::KernelPlatform platform;
  const std::string& path = SmallProfilePath();
  char value[146];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        GetPrivateProfileString("MyFiles", "File5", "", value, 144, path.c_str()));
  }
}
BENCHMARK(CachedGetPrivateProfileString);

// Temporary file, flush and rename: what any crash-safe replace must do. The second argument
// adds the flush of the directory that makes the rename itself durable.
void FloorTemporaryFlushRename(benchmark::State& state) {
  std::string path = Directory().Path("floor.ini");
  std::string bytes = ReadWhole(SmallProfilePath());
  bool flushDirectory = state.range(0) != 0;
  for (auto _ : state) {
    std::string temporary = path + ".XXXXXX";
    int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    benchmark::DoNotOptimize(write(descriptor, bytes.data(), bytes.size()));
    fsync(descriptor);
    close(descriptor);
    rename(temporary.c_str(), path.c_str());
    if (flushDirectory) {
      int directory = open(desk16::ProfileFile::DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
      fsync(directory);
      close(directory);
    }
  }
}
BENCHMARK(FloorTemporaryFlushRename)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void WritePrivateProfileStringOnce(benchmark::State& state) {
  desk16::KernelPlatform platform;
  std::string path = Directory().Path("write.ini");
  WriteFile(path, ReadWhole(SmallProfilePath()));
  const char* values[] = {"/home/ann/x.pas", "/home/ann/y.pas"};
  size_t turn = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        WritePrivateProfileString("MyFiles", "File3", values[turn++ % 2], path.c_str()));
  }
}
BENCHMARK(WritePrivateProfileStringOnce)->Unit(benchmark::kMicrosecond);

// The recent-files list saved key by key, as SaveToProfile does: five writes, each its own
// replace, against the same five in one group, one replace. Each round saves the other list.
void SaveFiveKeys(benchmark::State& state, bool grouped) {
  desk16::KernelPlatform platform;
  std::string path = Directory().Path(grouped ? "grouped.ini" : "single.ini");
  WriteFile(path, ReadWhole(SmallProfilePath()));
  const char* lists[2][5] = {
      {"/home/ann/a.pas", "/home/ann/b.pas", "/home/ann/c.pas", "/home/ann/d.pas", ""},
      {"/home/ann/x.pas", "/home/ann/a.pas", "/home/ann/b.pas", "/home/ann/c.pas", "/d.pas"}};
  const char* keys[] = {"File1", "File2", "File3", "File4", "File5"};
  size_t turn = 0;
  for (auto _ : state) {
    std::optional<desk16::ProfileWriteGroup> group;
    if (grouped) {
      group.emplace();
    }
    const char* const* list = lists[turn++ % 2];
    for (int slot = 0; slot < 5; ++slot) {
      WritePrivateProfileString("MyFiles", keys[slot], list[slot], path.c_str());
    }
    if (group) {
      benchmark::DoNotOptimize(group->End());
    }
  }
}

void FiveSingleWrites(benchmark::State& state) {
  SaveFiveKeys(state, false);
}
BENCHMARK(FiveSingleWrites)->Unit(benchmark::kMicrosecond);

void GroupedSaveOfFiveKeys(benchmark::State& state) {
  SaveFiveKeys(state, true);
}
BENCHMARK(GroupedSaveOfFiveKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
