// Runs every file of the corpus folders (or the files) named on the command line through a fuzz
// target once, so that the inputs fuzzing found stay tested in builds without libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles(int argumentCount, char** arguments) {
  std::vector<std::filesystem::path> files;
  for (int index = 1; index < argumentCount; ++index) {
    std::filesystem::path path = arguments[index];
    if (!std::filesystem::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
  }
  // A fixed order makes a failure reproducible from the last name printed.
  std::sort(files.begin(), files.end());
  return files;
}

bool Replay(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    std::cerr << "replay: cannot read " << file << "\n";
    return false;
  }
  std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  std::vector<std::filesystem::path> files = CorpusFiles(argumentCount, arguments);
  if (files.empty()) {
    std::cerr << "replay: no corpus files given\n";
    return 1;
  }
  for (const auto& file : files) {
    std::cout << "replay: " << file.string() << std::endl;
    if (!Replay(file)) {
      return 1;
    }
  }
  std::cout << "replay: " << files.size() << " inputs\n";
  return 0;
}
