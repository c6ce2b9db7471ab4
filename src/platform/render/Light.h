// The scene's directional light: it shines along its transform's forward with `color` x `intensity`;
// `ambientColor` lights every surface evenly on top. The renderer uses the first enabled light on an
// active object; without one it uses DefaultLight(), a white sun from above and in front.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gw {

struct LightSettings {
  Vector3 direction{0.f, -1.f, 0.f};  // unit, the way the light travels
  Color color = Color::white();       // colour x intensity
  Color ambient{0.4f, 0.4f, 0.4f, 1.f};
};

class Light : public Component {
 public:
  static void Fields(FieldList<Light>& f) {
    f.field("enabled", &Light::enabled_);
    f.field("color", &Light::color);
    f.field("intensity", &Light::intensity);
    f.field("ambientColor", &Light::ambientColor);
  }

  Color color = Color::white();
  float intensity = 1.f;
  Color ambientColor{0.4f, 0.4f, 0.4f, 1.f};

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  LightSettings settings() const;

  static LightSettings DefaultLight();

 private:
  bool enabled_ = true;
};

}  // namespace gw
