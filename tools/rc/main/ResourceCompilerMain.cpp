// desk16_rc SCRIPT -o OUTPUT.cpp [-I FOLDER]... [--depfile FILE]
// Compiles a resource script into a C++ source; a mistake is reported as FILE:LINE:COLUMN and
// leaves no output behind, so that the build fails rather than keeping a stale menu.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/ResourceCompiler.h"

namespace {

struct Options {
  std::filesystem::path script;
  std::filesystem::path output;
  std::optional<std::filesystem::path> depfile;
  std::vector<std::filesystem::path> includeFolders;
};

constexpr const char* kUsage =
    "usage: desk16_rc SCRIPT -o OUTPUT.cpp [-I FOLDER]... [--depfile FILE]\n";

std::optional<Options> ParseOptions(int argumentCount, char** arguments) {
  Options options;
  for (int index = 1; index < argumentCount; ++index) {
    std::string_view argument = arguments[index];
    bool hasValue = index + 1 < argumentCount;
    if (argument == "-o" && hasValue) {
      options.output = arguments[++index];
    } else if (argument == "-I" && hasValue) {
      options.includeFolders.emplace_back(arguments[++index]);
    } else if (argument == "--depfile" && hasValue) {
      options.depfile = arguments[++index];
    } else if (options.script.empty() && !argument.starts_with("-")) {
      options.script = argument;
    } else {
      return std::nullopt;
    }
  }
  if (options.script.empty() || options.output.empty()) {
    return std::nullopt;
  }
  return options;
}

// Make's form: blanks in names are escaped, as the build tools that read it expect.
std::string DependencyName(const std::filesystem::path& path) {
  std::string name;
  for (char character : std::filesystem::absolute(path).lexically_normal().string()) {
    if (character == ' ' || character == '#' || character == '\\') {
      name += '\\';
    } else if (character == '$') {
      name += '$';
    }
    name += character;
  }
  return name;
}

// Writes beside the target and renames, so that no reader ever sees half a file; a write or
// rename that fails takes the partial file away again.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path partial = path;
  partial += ".partial";
  bool written = false;
  {
    std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
    written = (stream << text) && stream.flush();
  }
  std::error_code error;
  if (written) {
    std::filesystem::rename(partial, path, error);
  }
  if (!written || error) {
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

std::string Dependencies(const Options& options, const desk16::rc::CompiledScript& compiled) {
  std::string text = DependencyName(options.output) + ":";
  for (const std::filesystem::path& file : compiled.files) {
    text += " " + DependencyName(file);
  }
  return text + "\n";
}

}  // namespace

int main(int argumentCount, char** arguments) {
  std::optional<Options> options = ParseOptions(argumentCount, arguments);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  desk16::rc::CompiledScript compiled;
  try {
    compiled = desk16::rc::ResourceCompiler::Compile(options->script, options->includeFolders,
                                                     &desk16::rc::ReadScriptFileFromDisk);
  } catch (const desk16::rc::ScriptError& error) {
    std::error_code ignored;
    std::filesystem::remove(options->output, ignored);
    std::cerr << error.what() << "\n";
    return 1;
  }
  std::string source =
      desk16::rc::SourceEmitter::Emit(compiled.resources, options->script.filename().string());
  if (!WriteFile(options->output, source)) {
    std::cerr << "desk16_rc: cannot write " << options->output.string() << "\n";
    return 1;
  }
  if (options->depfile && !WriteFile(*options->depfile, Dependencies(*options, compiled))) {
    std::cerr << "desk16_rc: cannot write " << options->depfile->string() << "\n";
    return 1;
  }
  return 0;
}
