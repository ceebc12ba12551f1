// How the compiler reads the script and the files it includes: the disk for the tool, memory
// for tests and fuzzing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace desk16::rc {

// The bytes of the file at path, or nothing when there is no such readable file.
using ScriptFileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// Reads from the disk; a folder is not a file.
std::optional<std::string> ReadScriptFileFromDisk(const std::filesystem::path& path);

}  // namespace desk16::rc
