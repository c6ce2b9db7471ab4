#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/DrawListWriter.h"
#include "platform/ui/ImageFill.h"

namespace gw {
namespace {

// Shrinks the rect to the sprite's proportions; the pivot (y up) decides where the spare room goes.
Rect FitAspect(Rect rect, Vector2 pivot, float aspect) {
  if (aspect <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return rect;
  if (rect.width / rect.height > aspect) {
    const float width = rect.height * aspect;
    rect.x += (rect.width - width) * pivot.x;
    rect.width = width;
  } else {
    const float height = rect.width / aspect;
    rect.y += (rect.height - height) * (1.f - pivot.y);
    rect.height = height;
  }
  return rect;
}

// Pixels per unit of the element's own rect, so sliced corners scale with the element.
float PixelsPerUnit(const GraphicDrawContext& context) {
  if (context.localRect.width <= 0.f || context.localRect.height <= 0.f) return 0.f;
  return std::min(context.screenRect.width / context.localRect.width,
                  context.screenRect.height / context.localRect.height);
}

}  // namespace

float Image::SpriteAspect() {
  // Looked up again only when the name changes (or while the sprite is still missing).
  if (aspect_ > 0.f && aspectSprite_ == sprite) return aspect_;
  aspectSprite_ = sprite;
  aspect_ = 0.f;
  const Sprite* found = SpriteLibrary::Instance().Find(sprite);
  if (found && !found->bitmap.empty()) {
    aspect_ = static_cast<float>(found->bitmap.width) / static_cast<float>(found->bitmap.height);
  }
  return aspect_;
}

void Image::Draw(const GraphicDrawContext& context, DrawListWriter& out) {
  const Color tint = color * stateTint() * context.tint;
  if (tint.a <= 0.f) return;
  Rect rect = context.screenRect;
  if (preserveAspect && !sprite.empty()) rect = FitAspect(rect, context.pivot, SpriteAspect());
  const FillRequest request{rect, tint, sprite, fillMethod, fillOrigin, fillClockwise, fillAmount};
  if (type == ImageType::Sliced) {
    AppendSliced(request, sliceCornerSize * PixelsPerUnit(context), sliceBorder, out);
    return;
  }
  if (type == ImageType::Simple) {
    out.Add(rect, Rect(0.f, 0.f, 1.f, 1.f), tint, request.sprite);
    return;
  }
  AppendFill(request, out);
}

}  // namespace gw
