// The registered window classes, looked up by name without regard to ASCII case.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/api/user.h"

namespace desk16 {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  int classExtraBytes = 0;
  int windowExtraBytes = 0;
  HINSTANCE instance;
  HICON icon;
  HCURSOR cursor;
  HBRUSH background;
  std::string menuName;
  ATOM atom = 0;
  int windowCount = 0;  // a class with windows cannot be unregistered
};

class WindowClassRegistry {
 public:
  // Answers the class's atom, or 0 with a diagnostic when the description is unusable or the
  // name is taken.
  ATOM Register(const WNDCLASS& description);
  bool Unregister(const std::string& name);
  WindowClass* Find(const std::string& name) const;
  void Clear();

 private:
  static std::string Key(const std::string& name);

  std::map<std::string, std::unique_ptr<WindowClass>> classes_;
  ATOM nextAtom_ = 0xC000;
};

}  // namespace desk16
