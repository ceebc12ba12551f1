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

EM_ASYNC_JS(int, desk16_storage_save, (const char* directory, char* failure, int size), {
  var problem = await new Promise(function(resolve) { FS.syncfs(false, resolve); });
  if (!problem) return 0;
  stringToUTF8('cannot save ' + UTF8ToString(directory) + ': ' + problem, failure, size);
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

std::optional<std::string> WebStorage::Save() {
  char failure[kFailureSize] = {};
  return Problem(desk16_storage_save(kDirectory, failure, sizeof failure), failure);
}

}  // namespace desk16
