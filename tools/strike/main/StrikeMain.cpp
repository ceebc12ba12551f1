// desk16_strike [FONT_FILE] -o OUTPUT.cpp
// Renders the system font (DejaVu Sans Bold at 13 pixels) from its file, by default where its
// package installs it, into the strike that every build draws with. The output is written only
// when the whole strike was made, so a failed run leaves the previous file as it was.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/strike/StrikeRenderer.h"
#include "tools/strike/StrikeSourceWriter.h"

namespace {

constexpr const char* kUsage = "usage: desk16_strike [FONT_FILE] -o OUTPUT.cpp\n";
constexpr const char* kPackagedFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kStyle = "Bold";
constexpr int kPixelSize = 13;

bool ParseArguments(int count, char** arguments, std::string& fontFile, std::string& output) {
  fontFile = kPackagedFontFile;
  bool fontGiven = false;
  for (int index = 1; index < count; ++index) {
    std::string_view argument = arguments[index];
    if (argument == "-o" && index + 1 < count) {
      output = arguments[++index];
    } else if (!fontGiven && !argument.starts_with("-")) {
      fontFile = argument;
      fontGiven = true;
    } else {
      return false;
    }
  }
  return !output.empty();
}

}  // namespace

int main(int argumentCount, char** arguments) {
  std::string fontFile, output;
  if (!ParseArguments(argumentCount, arguments, fontFile, output)) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  auto strike =
      desk16::strike::StrikeRenderer::Render(fontFile, kFamily, kStyle, kPixelSize, error);
  std::string source;
  if (strike) {
    source = desk16::strike::StrikeSourceWriter::Write(*strike, error);
  }
  if (source.empty()) {
    std::cerr << "desk16_strike: " << error << '\n';
    return 1;
  }
  std::string partial = output + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file << source;
  file.close();
  if (!file || std::rename(partial.c_str(), output.c_str()) != 0) {
    std::remove(partial.c_str());
    std::cerr << "desk16_strike: cannot write " << output << '\n';
    return 1;
  }
  return 0;
}
