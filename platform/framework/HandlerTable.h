// A class's handler table: one binding per line, each a message number, a menu command id or a
// control notification code bound to a member function taking a MessageRecord. A derived
// class's table starts from its base class's table, so a number the derived class leaves
// unbound falls through to the base; one it binds again replaces the base's binding.
//
//   const desk16::HandlerTable& TestWindow::Handlers() const {
//     static const desk16::HandlerTable table(WindowObject::Handlers(), {
//         desk16::OnCommand(CM_FILEEXIT, &TestWindow::Exit),
//         desk16::OnMessage(WM_CLOSEPOPUP, &TestWindow::ClosePopup)});
//     return table;
//   }
#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/api/types.h"
#include "platform/framework/MessageRecord.h"

namespace desk16 {

class WindowObject;

// What the number of a binding means: a window message; the id of a WM_COMMAND from a menu, an
// accelerator or (through the parent) a control; or the notification code a control's own
// object receives for its WM_COMMAND to the parent.
enum class BindingKind : UINT { Message, Command, Notification };

using HandlerFunction = void (WindowObject::*)(MessageRecord& message);

struct Binding {
  BindingKind kind = BindingKind::Message;
  UINT number = 0;
  HandlerFunction handler = nullptr;
};

template <typename Derived>
Binding MakeBinding(BindingKind kind, UINT number, void (Derived::*handler)(MessageRecord&)) {
  static_assert(std::is_base_of_v<WindowObject, Derived>,
                "a handler belongs to a class derived from WindowObject");
  return Binding{kind, number, static_cast<HandlerFunction>(handler)};
}

template <typename Derived>
Binding OnMessage(UINT message, void (Derived::*handler)(MessageRecord&)) {
  return MakeBinding(BindingKind::Message, message, handler);
}

template <typename Derived>
Binding OnCommand(UINT commandId, void (Derived::*handler)(MessageRecord&)) {
  return MakeBinding(BindingKind::Command, commandId, handler);
}

template <typename Derived>
Binding OnNotification(UINT notifyCode, void (Derived::*handler)(MessageRecord&)) {
  return MakeBinding(BindingKind::Notification, notifyCode, handler);
}

class HandlerTable {
 public:
  // The root table, of a class without a base table.
  explicit HandlerTable(std::initializer_list<Binding> bindings);
  // A derived class's table: base's bindings, then these, a later one replacing an earlier one
  // of the same kind and number.
  HandlerTable(const HandlerTable& base, std::initializer_list<Binding> bindings);
  HandlerTable(HandlerTable&&) = delete;

  // The handler bound to number, or null when neither this table nor a base table binds it.
  HandlerFunction Find(BindingKind kind, UINT number) const;

 private:
  void Add(const Binding& binding);

  // Sorted by kind, then number: a look-up is one binary search however deep the classes go.
  std::vector<Binding> bindings_;
};

}  // namespace desk16
