// Fills a DrawList2D frame after frame without reallocating: quads of the previous frame are overwritten
// in place (their sprite strings keep their storage), and the list is trimmed when the frame is done.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/DrawList2D.h"

namespace gw {

class DrawListWriter {
 public:
  explicit DrawListWriter(DrawList2D& list) : list_(list) {}
  ~DrawListWriter() { Finish(); }
  DrawListWriter(const DrawListWriter&) = delete;
  DrawListWriter& operator=(const DrawListWriter&) = delete;

  void Add(const Rect& rect, const Rect& uv, Color color, std::string_view sprite) {
    if (count_ == list_.quads.size()) list_.quads.emplace_back();
    Quad2D& quad = list_.quads[count_++];
    quad.rect = rect;
    quad.uv = uv;
    quad.color = color;
    quad.sprite.assign(sprite);
    quad.clip = Rect{};
  }
  size_t count() const { return count_; }
  // Drops what is left of the previous frame's quads.
  void Finish() { list_.quads.resize(count_); }

 private:
  DrawList2D& list_;
  size_t count_ = 0;
};

}  // namespace gw
