// The base of the canvas's visible elements (images and text labels): a tint colour, whether the
// element takes pointer ray casts, and how it turns into screen quads. A graphic needs a RectTransform
// on its object and a canvas above it to be drawn or hit.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/UiKind.h"

namespace gw {

class DrawListWriter;
class RectTransform;

// What a graphic needs to know to draw itself this frame.
struct GraphicDrawContext {
  Rect screenRect;          // pixels, top-left origin
  Rect localRect;           // the element's rect in its own canvas units
  Vector2 pivot;            // of the element's RectTransform
  Color tint;               // colour multiplier from canvas groups and button states
  float rasterScale = 1.f;  // pixels per canvas unit the canvas rasterises text at
};

class Graphic : public Behaviour {
 public:
  static void Fields(FieldList<Graphic>& f) {
    f.field("color", &Graphic::color);
    f.field("raycastTarget", &Graphic::raycastTarget);
  }

  Color color = Color::white();
  bool raycastTarget = true;

  // Appends this graphic's quads; nothing when it has nothing to show.
  virtual void Draw(const GraphicDrawContext& context, DrawListWriter& out) = 0;

  // Set by the button that uses this graphic as its target: multiplies `color` when drawn.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }

 protected:
  Graphic() { SetKindTag(static_cast<uint8_t>(UiKind::Graphic)); }

 private:
  Color stateTint_ = Color::white();
};

}  // namespace gw
