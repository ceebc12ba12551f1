/*
 * Loads a whole file into memory, answering nothing when it cannot be opened.
 */
#include "tools/rc/ScriptFileReader.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace desk16::rc {

std::optional<std::string> ReadScriptFileFromDisk(const std::filesystem::path& path) {
  std::error_code error;
  // With an error_code a failed lookup answers false here instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace desk16::rc
