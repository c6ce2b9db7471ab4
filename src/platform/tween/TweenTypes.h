// Small option types of the tween service: how a looping tween repeats, how a rotation tween turns, and the
// getter/setter pair through which every tween reads and writes the value it animates.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/scene/Fields.h"

namespace gw {

enum class LoopType : uint8_t {
  Restart,      // each loop starts again from the start value
  Yoyo,         // odd loops play backwards
  Incremental,  // each loop continues from where the previous one ended
};

// Data files name loop types, e.g. "Yoyo".
template <>
struct EnumNames<LoopType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Restart"}, {1, "Yoyo"}, {2, "Incremental"}};
    return kNames;
  }
};

enum class RotateMode : uint8_t {
  Fast,           // the shortest way on each axis (0 to 350 turns -10 degrees)
  FastBeyond360,  // the literal difference (0 to 350 turns +350 degrees)
  WorldAxisAdd,   // the end value is added as a rotation about the world axes
  LocalAxisAdd,   // the end value is added as a rotation about the local axes
};

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

}  // namespace gw
