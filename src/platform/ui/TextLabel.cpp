/*
 * Keeps a label's text as a picture in SpriteLibrary and draws it as one tinted quad. Each Draw
 * compares the current inputs with the key of the last attempt and, when they differ, has Refresh
 * store a new picture or drop the old one. The picture is then scaled and aligned in the element's
 * screen rectangle.
 */
#include "platform/ui/TextLabel.h"

#include <cmath>
#include <string_view>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/DrawListWriter.h"
#include "platform/ui/TextRasterizer.h"

namespace gw {
namespace {

// Serials are not reused, so a new label's picture cannot replace that of a label still alive.
uint64_t NextLabelSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

int Pixels(float canvasUnits, float scale) {
  return static_cast<int>(std::lround(canvasUnits * scale));
}

int Column(TextAnchor anchor) {
  return static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
}
int Row(TextAnchor anchor) {
  return static_cast<int>(anchor) / 3;  // 0 upper, 1 middle, 2 lower
}

// Places a picture of `size` pixels inside `area` by the anchor.
Rect Align(const Rect& area, Vector2 size, TextAnchor anchor) {
  const float spareX = area.width - size.x;
  const float spareY = area.height - size.y;
  // With 60 spare pixels across, the three columns shift the picture by 0, 30 and 60. Spare room
  // is negative for a picture larger than the area, so a centred one overflows both sides equally.
  return Rect(area.x + spareX * 0.5f * static_cast<float>(Column(anchor)),
              area.y + spareY * 0.5f * static_cast<float>(Row(anchor)), size.x, size.y);
}

}  // namespace

TextLabel::TextLabel() : spriteName_("text#" + std::to_string(NextLabelSerial())) {}

TextLabel::~TextLabel() {
  DropPicture();
}

void TextLabel::DropPicture() {
  if (hasPicture_) SpriteLibrary::Instance().Remove(spriteName_);
  hasPicture_ = false;
  rasterSize_ = Vector2::zero();
}

bool TextLabel::Refresh(const RasterKey& key) {
  rasterKey_ = key;
  // Set even if the attempt fails, so failing text is tried again only when the key changes, not
  // every frame.
  rasterTried_ = true;
  const TextRasterRequest request{
      key.text,    key.pixelSize,   key.bold, key.wrapWidth, static_cast<TextLineAlign>(key.lineAlign),
      key.outline, key.outlineColor};
  Bitmap picture;
  if (!TextRasterizer::Rasterize(request, picture)) {
    DropPicture();
    return false;
  }
  rasterSize_ = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
  SpriteLibrary::Instance().Set(spriteName_, std::move(picture));
  hasPicture_ = true;
  return true;
}

void TextLabel::Draw(const GraphicDrawContext& context, DrawListWriter& out) {
  if (text_.empty()) {
    DropPicture();
    // The picture is gone, so the old key must not match if the same text comes back.
    rasterTried_ = false;
    return;
  }
  const Color tint = color * stateTint() * context.tint;
  // An invisible label keeps its picture and picks up changes when it shows again.
  if (tint.a <= 0.f || !TextRasterizer::enabled()) return;
  const float scale = context.rasterScale;
  const bool wraps = wrapping && context.localRect.width > 0.f;
  // Compared field by field without building a key when nothing changed, so steady frames allocate nothing.
  const int pixelSize = Pixels(fontSize, scale);
  const int wrapWidth = wraps ? Pixels(context.localRect.width, scale) : 0;
  const int outline = Pixels(outlineWidth, scale);
  const bool same = rasterTried_ && rasterKey_.text == text_ && rasterKey_.pixelSize == pixelSize &&
                    rasterKey_.wrapWidth == wrapWidth && rasterKey_.outline == outline &&
                    rasterKey_.outlineColor == outlineColor && rasterKey_.bold == bold &&
                    rasterKey_.lineAlign == Column(alignment) &&
                    rasterKey_.fontGeneration == TextRasterizer::generation();
  if (!same) {
    Refresh({text_, pixelSize, wrapWidth, outline, outlineColor, bold, Column(alignment),
             TextRasterizer::generation()});
  }
  if (!hasPicture_) return;
  // Canvas units to on-screen pixels for this element (its scale and, in world space, the camera).
  float pixelsPerUnit = scale;
  if (context.localRect.width != 0.f) {
    pixelsPerUnit = context.screenRect.width / std::abs(context.localRect.width);
  } else if (context.localRect.height != 0.f) {
    pixelsPerUnit = context.screenRect.height / std::abs(context.localRect.height);
  }
  // The picture already includes the canvas scale. At scale 2, a rect 100 units wide shown 300
  // pixels wide gives 3 / 2, so the picture is drawn at 1.5 times its size.
  const Vector2 size = rasterSize_ * (pixelsPerUnit / scale);
  out.Add(Align(context.screenRect, size, alignment), Rect(0.f, 0.f, 1.f, 1.f), tint, spriteName_);
}

}  // namespace gw
