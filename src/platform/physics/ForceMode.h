// How Rigidbody::AddForce and AddTorque interpret their vector: a force or an acceleration applied over
// the next physics step, or an impulse or a velocity change applied at once. Force and Impulse depend on
// the mass; Acceleration and VelocityChange do not.
#pragma once

#include <array>
#include <span>

#include "platform/scene/Fields.h"

namespace gw {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

template <>
struct EnumNames<ForceMode> {
  static std::span<const EnumEntry> Get() {
    static constexpr std::array<EnumEntry, 4> kNames{
        {{0, "Force"}, {1, "Impulse"}, {2, "VelocityChange"}, {5, "Acceleration"}}};
    return kNames;
  }
};

}  // namespace gw
