// Random resource scripts: the compiler either reports a mistake or gives templates, and every
// menu template it gives loads.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/api/menu.h"
#include "platform/api/resource.h"
#include "tools/rc/ResourceCompiler.h"

namespace {

constexpr const char* kHeader =
    "#pragma once\n#define CM_OPEN 102\n#define IDD_OPEN (CM_OPEN + 1)\n";

// Two names can be read. Any other path gives nullopt, so an include with a random name finds
// nothing through this reader instead of opening a file on disk.
std::optional<std::string> Read(const std::string& script, const std::filesystem::path& path) {
  if (path == "fuzz.rc") {
    return script;
  }
  if (path == "ids.h") {
    return kHeader;
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string script(reinterpret_cast<const char*>(data), size);
  desk16::rc::CompiledScript compiled;
  try {
    compiled = desk16::rc::ResourceCompiler::Compile(
        "fuzz.rc", {}, [&script](const std::filesystem::path& path) { return Read(script, path); });
  } catch (const desk16::rc::ScriptError&) {
    return 0;
  }
  // The emitted text is dropped: the call runs the emitter over each script that compiled. It
  // stands outside the try, so an exception from it ends the run.
  desk16::rc::SourceEmitter::Emit(compiled.resources, "fuzz.rc");
  for (const desk16::rc::CompiledResource& resource : compiled.resources) {
    if (resource.type != desk16::ResourceType::Menu) {
      continue;
    }
    HMENU menu = LoadMenuIndirect(resource.bytes.data(), resource.bytes.size());
    if (!menu) {
      std::abort();
    }
    DestroyMenu(menu);
  }
  return 0;
}
