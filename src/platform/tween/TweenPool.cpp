#include "platform/tween/TweenPool.h"

#include <memory>
#include <utility>

namespace gw {

uint32_t TweenPool::Acquire() {
  if (free_.empty()) Grow();
  const uint32_t index = free_.back();
  free_.pop_back();
  state(index).run.alive = true;
  return index;
}

void TweenPool::Release(uint32_t index) {
  TweenState& s = state(index);
  s.DestroyPlugin();
  // Everything back to the defaults but the generation (bumped) and the active-list mark (kept).
  const uint32_t generation = s.generation + 1;
  const bool inActiveList = s.inActiveList;
  std::destroy_at(&s);
  std::construct_at(&s);
  s.generation = generation;
  s.inActiveList = inActiveList;
  loopPosition(index) = 0.f;

  // Keep the timeline's buffer for the next sequence that lands in this slot.
  TweenExtras& e = extras(index);
  std::vector<SequenceItem> items = std::move(e.items);
  items.clear();
  e = TweenExtras{};
  e.items = std::move(items);

  free_.push_back(index);
}

void TweenPool::Grow() {
  const uint32_t first = capacity();
  chunks_.push_back(std::make_unique<Chunk>());
  free_.reserve(capacity());
  // Highest index first, so that acquiring hands out ascending, neighbouring slots.
  for (uint32_t i = kChunkSize; i > 0; --i) free_.push_back(first + i - 1);
}

}  // namespace gw
