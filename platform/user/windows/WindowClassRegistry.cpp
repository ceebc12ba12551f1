/*
 * Owns the window classes in a map keyed by the upper-case name, while each class keeps its name
 * as it was given. Register, Unregister and Find all fold the name through Key, so they agree on
 * which class is meant. Windows hold plain pointers to the classes, which stay put while other
 * classes come and go because each is allocated on its own.
 */
#include "platform/user/windows/WindowClassRegistry.h"

#include "platform/kernel/Diagnostic.h"

namespace desk16 {

std::string WindowClassRegistry::Key(const std::string& name) {
  std::string key = name;
  for (char& character : key) {
    if (character >= 'a' && character <= 'z') {
      character = static_cast<char>(character - 'a' + 'A');
    }
  }
  return key;
}

ATOM WindowClassRegistry::Register(const WNDCLASS& description) {
  if (description.lpszClassName == nullptr || description.lpszClassName[0] == '\0' ||
      description.lpfnWndProc == nullptr || description.cbClsExtra < 0 ||
      description.cbWndExtra < 0) {
    Diagnostic::Report("RegisterClass needs a class name and a window procedure");
    return 0;
  }
  std::string key = Key(description.lpszClassName);
  if (classes_.contains(key)) {
    Diagnostic::Report("RegisterClass: class " + Diagnostic::Quoted(description.lpszClassName) +
                       " is already registered");
    return 0;
  }
  auto windowClass = std::make_unique<WindowClass>();
  windowClass->name = description.lpszClassName;
  windowClass->style = description.style;
  windowClass->procedure = description.lpfnWndProc;
  windowClass->classExtraBytes = description.cbClsExtra;
  windowClass->windowExtraBytes = description.cbWndExtra;
  windowClass->instance = description.hInstance;
  windowClass->icon = description.hIcon;
  windowClass->cursor = description.hCursor;
  windowClass->background = description.hbrBackground;
  windowClass->menuName = description.lpszMenuName != nullptr ? description.lpszMenuName : "";
  windowClass->atom = nextAtom_++;
  // Copied out now, because windowClass is empty once it has moved into the map.
  ATOM atom = windowClass->atom;
  classes_[key] = std::move(windowClass);
  return atom;
}

bool WindowClassRegistry::Unregister(const std::string& name) {
  auto found = classes_.find(Key(name));
  // The windows of a class point to it, so it may go only when windowCount is back to 0; the
  // lifecycle raises and lowers that count.
  if (found == classes_.end() || found->second->windowCount > 0) {
    return false;
  }
  classes_.erase(found);
  return true;
}

WindowClass* WindowClassRegistry::Find(const std::string& name) const {
  auto found = classes_.find(Key(name));
  return found != classes_.end() ? found->second.get() : nullptr;
}

// Drops every class without looking at windowCount, so pointers from Find are dead afterwards.
void WindowClassRegistry::Clear() {
  classes_.clear();
}

}  // namespace desk16
