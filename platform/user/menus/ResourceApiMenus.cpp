// The menu functions of the platform API that read menu templates.
#include "platform/api/menu.h"
#include "platform/api/resource.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/user/menus/MenuTemplateReader.h"

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
  std::optional<ResourceBytes> found =
      desk16::FindResource(instance, desk16::ResourceType::Menu, name);
  return found ? desk16::MenuTemplateReader::Read(*found) : HMENU();
}

HMENU LoadMenuIndirect(const void* menuTemplate, size_t size) {
  return desk16::MenuTemplateReader::Read({static_cast<const BYTE*>(menuTemplate), size});
}
