/*
 * Keeps a class's bindings, inherited ones included, in one sorted vector without duplicates. The
 * constructors fill it through Add, and Find searches it by the same order, which Before defines;
 * a change to that order must serve both.
 */
#include "platform/framework/HandlerTable.h"

#include <algorithm>

namespace desk16 {
namespace {

bool Before(const Binding& binding, BindingKind kind, UINT number) {
  return binding.kind != kind ? binding.kind < kind : binding.number < number;
}

}  // namespace

HandlerTable::HandlerTable(std::initializer_list<Binding> bindings) {
  for (const Binding& binding : bindings) {
    Add(binding);
  }
}

HandlerTable::HandlerTable(const HandlerTable& base, std::initializer_list<Binding> bindings)
    : bindings_(base.bindings_) {
  // The base's bindings are already copied in, so adding these afterwards is what lets a derived
  // class's handler win.
  for (const Binding& binding : bindings) {
    Add(binding);
  }
}

void HandlerTable::Add(const Binding& binding) {
  auto place = std::lower_bound(bindings_.begin(), bindings_.end(), binding,
                                [](const Binding& held, const Binding& wanted) {
                                  return Before(held, wanted.kind, wanted.number);
                                });
  // lower_bound gives the first binding not before the wanted one: either the same kind and
  // number, whose handler is replaced, or the place where inserting keeps the order.
  if (place != bindings_.end() && place->kind == binding.kind && place->number == binding.number) {
    place->handler = binding.handler;
  } else {
    bindings_.insert(place, binding);
  }
}

HandlerFunction HandlerTable::Find(BindingKind kind, UINT number) const {
  auto place = std::lower_bound(
      bindings_.begin(), bindings_.end(), number,
      [kind](const Binding& held, UINT wanted) { return Before(held, kind, wanted); });
  if (place == bindings_.end() || place->kind != kind || place->number != number) {
    return nullptr;
  }
  return place->handler;
}

}  // namespace desk16
