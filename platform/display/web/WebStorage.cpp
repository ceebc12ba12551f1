#include "platform/display/web/WebStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// clang-format off
// Each answers whether something went wrong, and then writes why into failure.
EM_ASYNC_JS(int, desk16_storage_load, (const char* directory, char* failure, int size), {
  var path = UTF8ToString(directory);
  var problem = null;
  try {
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    problem = await new Promise(function(resolve) { FS.syncfs(true, resolve); });
  } catch (error) {
    problem = error;
  }
  if (!problem) return 0;
  stringToUTF8('cannot load ' + path + ': ' + problem, failure, size);
  return 1;
});

// The replaced file's time moves on by a millisecond first. Emscripten's fsync saves the whole
// directory too, so the file this one replaced (the empty one a first write's lock makes) may
// be saved already, stamped with the very millisecond the new one was written in; the saving
// compares files by their times, and would keep the old one.
EM_ASYNC_JS(int, desk16_storage_save, (const char* file, char* failure, int size), {
  var path = UTF8ToString(file);
  try {
    var time = FS.stat(path).mtime.getTime() + 1;
    FS.utime(path, time, time);
  } catch (error) {
  }
  var problem = await new Promise(function(resolve) { FS.syncfs(false, resolve); });
  if (!problem) return 0;
  stringToUTF8('cannot save ' + path + ': ' + problem, failure, size);
  return 1;
});
// clang-format on

namespace desk16 {
namespace {

constexpr size_t kFailureSize = 512;

std::optional<std::string> Problem(int failed, const char* failure) {
  return failed != 0 ? std::optional<std::string>(failure) : std::nullopt;
}

}  // namespace

std::optional<std::string> WebStorage::Load() {
  char failure[kFailureSize] = {};
  return Problem(desk16_storage_load(kDirectory, failure, sizeof failure), failure);
}

std::optional<std::string> WebStorage::Save(const std::string& file) {
  char failure[kFailureSize] = {};
  return Problem(desk16_storage_save(file.c_str(), failure, sizeof failure), failure);
}

}  // namespace desk16
