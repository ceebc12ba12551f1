// The dialog functions that find their template by name in the program's module.
#include <string>

#include "platform/api/dialog.h"
#include "platform/kernel/Diagnostic.h"
#include "platform/kernel/ResourceTable.h"
#include "platform/user/dialogs/ModalLoop.h"

using desk16::DialogRequest;

namespace {

std::string ResourceName(LPCSTR name) {
  if (name == nullptr) {
    return "(none)";
  }
  if (IS_INTRESOURCE(name)) {
    std::string number = "#";
    number += std::to_string(reinterpret_cast<uintptr_t>(name));
    return number;
  }
  return desk16::Diagnostic::Quoted(name);
}

// A named template found in the module, or a request whose empty bytes fail cleanly.
DialogRequest Named(const char* function, HINSTANCE instance, LPCSTR templateName, HWND owner,
                    DLGPROC procedure, LPARAM initParam) {
  DialogRequest request = desk16::DialogBuilder::Request(function, instance, ResourceBytes{}, owner,
                                                         procedure, initParam);
  std::optional<ResourceBytes> found =
      templateName != nullptr
          ? desk16::FindResource(instance, desk16::ResourceType::Dialog, templateName)
          : std::nullopt;
  if (found) {
    request.bytes = *found;
  } else {
    desk16::Diagnostic::Report(std::string(function) + ": no dialog template " +
                               ResourceName(templateName));
  }
  return request;
}

}  // namespace

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure) {
  return CreateDialogParam(instance, templateName, owner, procedure, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                       LPARAM initParam) {
  DialogRequest request =
      Named("CreateDialog", instance, templateName, owner, procedure, initParam);
  return request.bytes.data != nullptr ? desk16::DialogBuilder::Create(request) : HWND();
}

INT DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure) {
  return DialogBoxParam(instance, templateName, owner, procedure, 0);
}

INT DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                   LPARAM initParam) {
  DialogRequest request = Named("DialogBox", instance, templateName, owner, procedure, initParam);
  return request.bytes.data != nullptr ? desk16::ModalLoop::Run(request) : -1;
}
