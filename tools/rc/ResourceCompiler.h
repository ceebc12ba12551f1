// A resource script in, its compiled templates out.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/rc/ScriptFileReader.h"
#include "tools/rc/SourceEmitter.h"

namespace desk16::rc {

struct CompiledScript {
  std::vector<CompiledResource> resources;   // menus first, each kind in script order
  std::vector<std::filesystem::path> files;  // the script and every file it included
};

class ResourceCompiler {
 public:
  // Throws ScriptError at the first mistake, which names its file, line and column.
  static CompiledScript Compile(const std::filesystem::path& script,
                                const std::vector<std::filesystem::path>& includeFolders,
                                const ScriptFileReader& reader);
};

}  // namespace desk16::rc
