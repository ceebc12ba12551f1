#include "platform/kernel/ResourceTable.h"

#include <vector>

namespace desk16 {
namespace {

struct RegisteredResource {
  ResourceType type;
  LPCSTR name;
  ResourceBytes bytes;
};

// Filled before main() runs by the registrations of the generated sources, read only after.
std::vector<RegisteredResource>& Registered() {
  static std::vector<RegisteredResource> table;
  return table;
}

// ASCII only, whatever the C library's locale: names are compared as the platform compared them.
char AsciiUpper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

bool SameName(LPCSTR registered, LPCSTR wanted) {
  if (IS_INTRESOURCE(registered) || IS_INTRESOURCE(wanted)) {
    return registered == wanted;
  }
  for (; *registered != '\0' && *wanted != '\0'; ++registered, ++wanted) {
    if (AsciiUpper(*registered) != AsciiUpper(*wanted)) {
      return false;
    }
  }
  return *registered == *wanted;
}

}  // namespace

void RegisterResource(ResourceType type, LPCSTR name, ResourceBytes bytes) {
  Registered().push_back({type, name, bytes});
}

// A program here is one module, so any instance it was given names the same table.
std::optional<ResourceBytes> FindResource(HINSTANCE, ResourceType type, LPCSTR name) {
  if (name == nullptr) {
    return std::nullopt;
  }
  for (const RegisteredResource& resource : Registered()) {
    if (resource.type == type && SameName(resource.name, name)) {
      return resource.bytes;
    }
  }
  return std::nullopt;
}

}  // namespace desk16
