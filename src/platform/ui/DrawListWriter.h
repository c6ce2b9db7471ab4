// Fills a DrawList2D frame after frame without reallocating: the list is emptied when writing starts and
// keeps its capacity, and a quad owns no storage of its own (its sprite name is a kept SpriteName), so
// once the list has held its longest frame recording a quad allocates nothing.
#pragma once

#include <cstddef>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/SpriteName.h"

namespace gw {

class DrawListWriter {
 public:
  explicit DrawListWriter(DrawList2D& list) : list_(list) { list_.quads.clear(); }
  DrawListWriter(const DrawListWriter&) = delete;
  DrawListWriter& operator=(const DrawListWriter&) = delete;

  void Add(const Rect& rect, const Rect& uv, Color color, SpriteName sprite) {
    list_.quads.push_back({rect, uv, color, sprite, Rect{}});
  }
  size_t count() const { return list_.quads.size(); }

 private:
  DrawList2D& list_;
};

}  // namespace gw
