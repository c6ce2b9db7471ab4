// Internal to the tween service: the slots of all tweens of one manager, in fixed-size chunks so that a
// slot never moves (callbacks can create tweens while the manager holds references) and recycled through a
// free list, so that creating and killing tweens in steady state does not allocate. Each recycling bumps the
// slot's generation, which is how stale handles are told apart.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenSlot.h"

namespace gw {

class TweenPool {
 public:
  // A fresh slot: alive, default settings.
  uint32_t Acquire();
  // Resets the slot and returns it to the free list.
  void Release(uint32_t index);

  TweenState& state(uint32_t index) { return chunks_[index >> kChunkShift]->states[index & kChunkMask]; }
  const TweenState& state(uint32_t index) const {
    return chunks_[index >> kChunkShift]->states[index & kChunkMask];
  }
  TweenExtras& extras(uint32_t index) { return chunks_[index >> kChunkShift]->extras[index & kChunkMask]; }
  // Where the tween is within its current loop, in seconds.
  float& loopPosition(uint32_t index) { return chunks_[index >> kChunkShift]->positions[index & kChunkMask]; }
  float loopPosition(uint32_t index) const {
    return chunks_[index >> kChunkShift]->positions[index & kChunkMask];
  }
  const TweenExtras& extras(uint32_t index) const {
    return chunks_[index >> kChunkShift]->extras[index & kChunkMask];
  }

  uint32_t capacity() const { return static_cast<uint32_t>(chunks_.size()) * kChunkSize; }

 private:
  static constexpr uint32_t kChunkShift = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkShift;
  static constexpr uint32_t kChunkMask = kChunkSize - 1;

  struct Chunk {
    // Neighbouring slots' positions share cache lines: an update writes only these.
    std::array<float, kChunkSize> positions{};
    std::array<TweenState, kChunkSize> states;
    std::array<TweenExtras, kChunkSize> extras;
  };

  void Grow();

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<uint32_t> free_;
};

}  // namespace gw
