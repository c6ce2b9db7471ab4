// How an interface object is shown or hidden (scale, fade, slide) and from which edge a slide comes or
// to which it goes, with the names data files use for them; also registers the transition behaviour so
// that scene files can name it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/scene/Fields.h"

enum class TransitionType : int32_t { Scale = 0, Fade = 1, Slide = 2 };

enum class SlideDirection : int32_t { Up = 0, Down = 1, Right = 2, Left = 3, Custom = 4 };

namespace gw {
template <>
struct EnumNames<TransitionType> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Scale"}, {1, "Fade"}, {2, "Slide"}};
    return kNames;
  }
};
template <>
struct EnumNames<SlideDirection> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Up"}, {1, "Down"}, {2, "Right"}, {3, "Left"}, {4, "Custom"}};
    return kNames;
  }
};
}  // namespace gw

namespace ui {
void RegisterTransitionTypes();
}  // namespace ui
