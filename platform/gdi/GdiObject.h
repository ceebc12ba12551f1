// What every drawing object behind an HGDIOBJ shares: its kind and whether it is stock.
#pragma once

namespace desk16 {

enum class ObjectKind { Brush, Pen, Font, Bitmap };

class GdiObject {
 public:
  explicit GdiObject(ObjectKind kind) : kind_(kind) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  ObjectKind Kind() const { return kind_; }
  // Stock objects belong to the system: they can be selected anywhere and never deleted.
  bool IsStock() const { return stock_; }
  void MarkStock() { stock_ = true; }

 private:
  ObjectKind kind_;
  bool stock_ = false;
};

}  // namespace desk16
