// A line or block of text on the canvas. The text is rasterised into a sprite of its own (named
// `spriteName()`) when it is first drawn and again only when what the picture depends on changes: the
// text, the size, the wrap width, boldness, the outline or the font. Colour and alpha tint the picture,
// so fading or recolouring a label costs nothing. The size is in canvas units and is rasterised at the
// canvas's scale, so the text is sharp on any window; scaling the object scales the picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"

namespace gw {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

template <>
struct EnumNames<TextAnchor> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "UpperLeft"},  {1, "UpperCenter"},  {2, "UpperRight"},
                                           {3, "MiddleLeft"}, {4, "MiddleCenter"}, {5, "MiddleRight"},
                                           {6, "LowerLeft"},  {7, "LowerCenter"},  {8, "LowerRight"}};
    return kNames;
  }
};

class TextLabel : public Graphic {
 public:
  static void Fields(FieldList<TextLabel>& f) {
    f.base<Graphic>();
    f.field("text", &TextLabel::text_);
    f.field("fontSize", &TextLabel::fontSize);
    f.field("alignment", &TextLabel::alignment);
    f.field("wrapping", &TextLabel::wrapping);
    f.field("bold", &TextLabel::bold);
    f.field("outlineWidth", &TextLabel::outlineWidth);
    f.field("outlineColor", &TextLabel::outlineColor);
  }

  TextLabel();
  ~TextLabel() override;

  const std::string& text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }

  float fontSize = 36.f;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrapping = true;  // break lines at the rect's width
  bool bold = false;
  float outlineWidth = 0.f;  // canvas units; 0 for none
  Color outlineColor = Color::black();

  // The SpriteLibrary entry holding the rasterised text; absent until drawn, or while the text is empty.
  const std::string& spriteName() const { return spriteName_; }
  // Size in pixels of the current picture (zero without one).
  Vector2 rasterSize() const { return rasterSize_; }

  void Draw(const GraphicDrawContext& context, DrawListWriter& out) override;

 private:
  struct RasterKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    int outline = 0;
    Color outlineColor;
    bool bold = false;
    int lineAlign = 0;
    uint64_t fontGeneration = 0;
  };

  // Rasterises for `key`; false when there is nothing to draw.
  bool Refresh(const RasterKey& key);
  void DropPicture();

  std::string text_;
  std::string spriteName_;
  RasterKey rasterKey_;
  bool rasterTried_ = false;  // rasterKey_ holds the last attempt
  bool hasPicture_ = false;
  Vector2 rasterSize_;
};

}  // namespace gw
