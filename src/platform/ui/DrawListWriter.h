// Fills a DrawList2D frame after frame without reallocating: quads of the previous frame are overwritten
// in place (their sprite strings keep their storage), and the list is trimmed when the frame is done, the
// quads trimmed off kept as spares for a later, longer frame.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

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
    if (count_ == list_.quads.size()) Grow();
    Quad2D& quad = list_.quads[count_++];
    quad.rect = rect;
    quad.uv = uv;
    quad.color = color;
    quad.sprite.assign(sprite);
    quad.clip = Rect{};
  }
  size_t count() const { return count_; }
  // Drops what is left of the previous frame's quads (into the list's spares).
  void Finish() {
    while (list_.quads.size() > count_) {
      list_.spare.push_back(std::move(list_.quads.back()));
      list_.quads.pop_back();
    }
  }

 private:
  void Grow() {
    if (list_.spare.empty()) {
      list_.quads.emplace_back();
      return;
    }
    list_.quads.push_back(std::move(list_.spare.back()));
    list_.spare.pop_back();
  }

  DrawList2D& list_;
  size_t count_ = 0;
};

}  // namespace gw
