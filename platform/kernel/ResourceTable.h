// The module's name table of compiled resources: every template the resource compiler wrote
// into a program registers itself here before main() runs, and LoadMenu and the dialog
// functions find it by kind and by name or number.
#pragma once

#include <optional>

#include "platform/api/resource.h"

namespace desk16 {

enum class ResourceType { Menu, Dialog };

// Finds the template of kind type named name (a string, compared without regard to ASCII case
// as the platform's names were, or a MAKEINTRESOURCE number); nothing when the module holds none.
std::optional<ResourceBytes> FindResource(HINSTANCE instance, ResourceType type, LPCSTR name);

}  // namespace desk16
