// A picture on the canvas: a sprite from the SpriteLibrary (or a plain colour when the name is empty),
// tinted by `color`. A filled image shows only part of itself, `fillAmount` 0..1, as progress and health
// bars do: cut horizontally, vertically, or as a clock sweep. A sliced image keeps the sprite's corners
// at a fixed size and stretches only its edges and middle, so rounded panels and buttons stay round at
// any size; it is cut by `fillAmount` too when `fillMethod` is Horizontal or Vertical, for bars with
// rounded ends.
#pragma once

#include <span>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"

namespace gw {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

template <>
struct EnumNames<ImageType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Simple"}, {1, "Sliced"}, {3, "Filled"}};
    return kNames;
  }
};
template <>
struct EnumNames<FillMethod> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Horizontal"}, {1, "Vertical"}, {4, "Radial360"}};
    return kNames;
  }
};

class Image : public Graphic {
 public:
  // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;

  static void Fields(FieldList<Image>& f) {
    f.base<Graphic>();
    f.field("sprite", &Image::sprite);
    f.field("type", &Image::type);
    f.field("fillMethod", &Image::fillMethod);
    f.field("fillOrigin", &Image::fillOrigin);
    f.field("fillClockwise", &Image::fillClockwise);
    f.field("fillAmount", &Image::fillAmount);
    f.field("preserveAspect", &Image::preserveAspect);
    f.field("sliceBorder", &Image::sliceBorder);
    f.field("sliceCornerSize", &Image::sliceCornerSize);
  }

  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.f;
  // Keep the sprite's proportions inside the rect, placed by the pivot.
  bool preserveAspect = false;
  // Sliced: the part of the sprite on each side (0..0.5 of its size) that holds its corners and edges,
  // and how large the corners are drawn, in the element's own units (at most half its width or height).
  float sliceBorder = 0.25f;
  float sliceCornerSize = 40.f;

  void Draw(const GraphicDrawContext& context, DrawListWriter& out) override;

 private:
  float SpriteAspect();

  std::string aspectSprite_;
  float aspect_ = 0.f;
};

}  // namespace gw
