/*
 * Takes a fresh catalog of the windows for each call, asks for a name at the point and turns it
 * into a script line, or returns nothing when there is no name.
 */
#include "platform/display/record/NamedClick.h"

#include "platform/display/ScriptWords.h"
#include "platform/display/named/TargetNamer.h"

namespace desk16 {
namespace {

// An id wins over the text, so id 12 is written as #12.
std::string Written(const ShownName& name) {
  return name.id ? "#" + std::to_string(*name.id) : ScriptWords::Quote(name.text);
}

std::string LineOf(const PointName& name) {
  if (const MenuPath* path = std::get_if<MenuPath>(&name)) {
    return "choose " + ScriptWords::Join(path->labels);
  }
  const TargetName& target = std::get<TargetName>(name);
  return "click " + Written(target.item) +
         (target.container ? " in " + Written(*target.container) : "");
}

}  // namespace

std::optional<std::string> NamedClick::LineAt(POINT point) {
  WindowCatalog catalog = WindowCatalog::Take();
  std::optional<PointName> name = TargetNamer(catalog).NameAt(point);
  return name ? std::optional<std::string>(LineOf(*name)) : std::nullopt;
}

}  // namespace desk16
