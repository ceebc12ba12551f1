// The module's name table of compiled resources: every template the resource compiler wrote
// into a program registers itself here before main() runs, and LoadMenu and the dialog
// functions find it by kind and by name or number.
#pragma once

#include <optional>

#include "platform/api/resource.h"

namespace desk16 {

enum class ResourceType { Menu, Dialog };

// What LoadMenu builds from a template at most, which the resource compiler checks scripts
// against: drop-downs nested this deep, and this many items in one menu.
inline constexpr int kMenuTemplateDepthLimit = 16;
inline constexpr size_t kMenuTemplateItemLimit = 0x7FFF;

// Finds the template of kind type named name (a string, compared without regard to ASCII case
// as the platform's names were, or a MAKEINTRESOURCE number); nothing when the module holds none.
std::optional<ResourceBytes> FindResource(HINSTANCE instance, ResourceType type, LPCSTR name);

// Adds a template to the name table; name is a string or a MAKEINTRESOURCE number, and both it
// and the bytes are constant data that outlive the program's run. The first template
// registered under a name is the one found.
void RegisterResource(ResourceType type, LPCSTR name, ResourceBytes bytes);

}  // namespace desk16
