// Formulas shared by the float vector types, written once over the vector type. Internal to the math
// library: callers use the static members of Vector2, Vector3 and Vector4.
#pragma once

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace gw::vector_ops {

// Below this length a vector has no usable direction.
inline constexpr float kNormalizeEpsilon = 1e-5f;
inline constexpr float kAngleEpsilonSqrt = 1e-15f;

template <typename V>
V Normalized(V v) {
  const float length = v.magnitude();
  return length > kNormalizeEpsilon ? v / length : V{};
}

template <typename V>
float Distance(V a, V b) {
  return (a - b).magnitude();
}

template <typename V>
V Lerp(V a, V b, float t) {
  return V::LerpUnclamped(a, b, Mathf::Clamp01(t));
}

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
  const V toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  if (sqrDistance == 0.f || (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(V vector, float maxLength) {
  const float sqrLength = vector.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return vector;
  return vector / std::sqrt(sqrLength) * maxLength;
}

template <typename V>
float Angle(V from, V to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kAngleEpsilonSqrt) return 0.f;
  const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.f, 1.f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

template <typename V>
V Reflect(V direction, V normal) {
  return direction - normal * (2.f * V::Dot(normal, direction));
}

// Critically damped spring towards target; never overshoots it.
template <typename V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V originalTarget = target;
  const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  V output = target + (change + temp) * decay;
  if (V::Dot(originalTarget - current, output - originalTarget) > 0.f) {
    output = originalTarget;
    velocity = V{};
  }
  return output;
}

// Indexed access to the components listed in `members`; out-of-range indices throw.
template <typename V, std::size_t N>
float& Component(V& v, float V::*const (&members)[N], int index) {
  if (index < 0 || index >= static_cast<int>(N)) throw std::out_of_range("component index out of range");
  return v.*members[index];
}

}  // namespace gw::vector_ops
