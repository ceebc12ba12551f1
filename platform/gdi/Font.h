// A font object: a handle on a face that text calls measure and draw with.
#pragma once

#include "platform/gdi/FontFace.h"
#include "platform/gdi/GdiObject.h"

namespace desk16 {

class Font : public GdiObject {
 public:
  // The system font.
  Font() : GdiObject(ObjectKind::Font) {}
  explicit Font(FontFace& face) : GdiObject(ObjectKind::Font), face_(&face) {}

  FontFace& Face() const { return face_ != nullptr ? *face_ : FontFace::System(); }

 private:
  FontFace* face_ = nullptr;
};

}  // namespace desk16
