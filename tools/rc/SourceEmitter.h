// The C++ source the compiler writes: each template as constant bytes, registered in the
// module's name table before main() runs.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/ResourceTable.h"
#include "tools/rc/ResourceScript.h"

namespace desk16::rc {

struct CompiledResource {
  ResourceType type;
  ResourceName name;
  std::vector<BYTE> bytes;
};

class SourceEmitter {
 public:
  // scriptName is what the header comment says the source was made from.
  static std::string Emit(const std::vector<CompiledResource>& resources,
                          const std::string& scriptName);

 private:
  static std::string Bytes(const std::vector<BYTE>& bytes);
  static std::string NameArgument(const ResourceName& name);
};

}  // namespace desk16::rc
