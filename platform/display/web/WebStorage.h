// The browser's own storage for the platform's files: a directory kept in IndexedDB through
// emscripten's file system, loaded before the program starts (its database opened by
// WebStorage.pre.js while the WebAssembly compiles) and saved after each profile replace, before
// the write returns, so that what the program wrote survives a reload.
#pragma once

#include <optional>
#include <string>

namespace desk16 {

class WebStorage {
 public:
  static constexpr const char* kDirectory = "/profile";  // also in WebStorage.pre.js

  // Mounts the directory and loads what the browser kept in it; answers why not when it cannot
  // (the program then runs with a directory that lasts the session only).
  static std::optional<std::string> Load();
  // Saves the directory, file just replaced in it, to the browser's storage; answers why not
  // when it cannot.
  static std::optional<std::string> Save(const std::string& file);
};

}  // namespace desk16
