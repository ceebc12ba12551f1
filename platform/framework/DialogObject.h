// A dialog object: a window object bound to a dialog template of the program's resources by
// name, with the same handler tables. Executed modally through Application::ExecuteDialog, it
// answers the result its handlers end it with; made modeless through Application::MakeWindow, it
// is served by the message loop's IsDialogMessage.
#pragma once

#include <string>

#include "platform/api/dialog.h"
#include "platform/framework/WindowObject.h"

namespace desk16 {

class DialogObject : public WindowObject {
 public:
  // resourceName: the dialog template's name in the program's resources.
  DialogObject(WindowObject* parent, const char* resourceName);
  ~DialogObject() override;

  // Makes the dialog modeless. Answers whether the window exists.
  bool Create() override;
  const HandlerTable& Handlers() const override;
  // Unbound messages answer FALSE to the dialog manager, which then does its own handling.
  void DefaultProcessing(MessageRecord& message) override;

  // Runs the dialog modally: the result EndDialog was given, or -1 when it could not be made.
  virtual INT Execute();
  // OK (the IDOK command): ends the dialog with IDOK if it may close.
  virtual void Ok(MessageRecord& message);
  // Cancel (the IDCANCEL command, also Esc): ends the dialog with IDCANCEL.
  virtual void Cancel(MessageRecord& message);

  const char* ResourceName() const { return resourceName_.c_str(); }
  // Whether the program's resources hold the template.
  bool HasResource() const;
  // The control of id, or a null handle.
  HWND Control(INT id) const;
  bool IsModal() const { return modal_; }

 protected:
  // Ends a modal dialog with result, or has a modeless one's owner delete it (its window going
  // with it). Nothing of the object may be touched after it ends a modeless dialog.
  void EndWith(INT result);

 private:
  static BOOL DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  std::string resourceName_;
  bool modal_ = false;
};

}  // namespace desk16
