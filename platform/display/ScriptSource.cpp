#include "platform/display/ScriptSource.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/display/ScriptParser.h"

namespace desk16 {

std::string ScriptSource::Read(const std::string& name) {
  std::ostringstream text;
  if (name == kStandardInput) {
    text << std::cin.rdbuf();
    if (std::cin.bad()) {
      throw ScriptSourceError("cannot read the script from standard input");
    }
    return text.str();
  }
  std::error_code ignored;
  if (std::filesystem::is_directory(name, ignored)) {
    throw ScriptSourceError("cannot read script " + name + ": it is a directory");
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    throw ScriptSourceError("cannot read script " + name + ": " + std::strerror(errno));
  }
  text << file.rdbuf();
  if (file.bad()) {
    throw ScriptSourceError("cannot read script " + name + ": " + std::strerror(errno));
  }
  return text.str();
}

Script ScriptSource::Load(const std::string& name) {
  std::string shownName = name == kStandardInput ? "standard input" : name;
  return ScriptParser::Parse(Read(name), shownName);
}

}  // namespace desk16
