// The root of the framework's heap objects: anything a collection can hold and release.
#pragma once

namespace desk16 {

class BaseObject {
 public:
  BaseObject() = default;
  BaseObject(const BaseObject&) = delete;
  BaseObject& operator=(const BaseObject&) = delete;
  virtual ~BaseObject() = default;
};

}  // namespace desk16
