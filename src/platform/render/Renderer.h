// Base of everything drawn in the 3D scene: an enabled flag (a disabled renderer or one on an inactive
// object is skipped) and a sort order for transparent things that share a distance.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gw {

class Renderer : public Component {
 public:
  static void Fields(FieldList<Renderer>& f) {
    f.field("enabled", &Renderer::enabled_);
    f.field("sortingOrder", &Renderer::sortingOrder);
  }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  // Enabled and on an object active in the hierarchy.
  bool isVisible() const;

  int sortingOrder = 0;  // transparent draws: higher draws later (on top) at equal depth

 protected:
  Renderer() = default;

 private:
  bool enabled_ = true;
};

}  // namespace gw
