#include "platform/display/web/WebStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// clang-format off
// Each answers whether it worked; when not, it writes why into the failure buffer.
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
  if (problem)
    stringToUTF8('cannot load ' + path + ': ' + problem, failure, size);
  return problem ? 0 : 1;
});

EM_ASYNC_JS(int, desk16_storage_save, (const char* directory, char* failure, int size), {
  var problem = await new Promise(function(resolve) { FS.syncfs(false, resolve); });
  if (problem)
    stringToUTF8('cannot save ' + UTF8ToString(directory) + ': ' + problem, failure, size);
  return problem ? 0 : 1;
});
// clang-format on

namespace desk16 {
namespace {

using StorageCall = int (*)(const char* directory, char* failure, int size);

std::optional<std::string> Answer(StorageCall call) {
  char failure[512] = {};
  if (call(WebStorage::kDirectory, failure, sizeof failure) != 0) {
    return std::nullopt;
  }
  return std::string(failure);
}

}  // namespace

std::optional<std::string> WebStorage::Load() {
  return Answer(&desk16_storage_load);
}

std::optional<std::string> WebStorage::Save() {
  return Answer(&desk16_storage_save);
}

}  // namespace desk16
