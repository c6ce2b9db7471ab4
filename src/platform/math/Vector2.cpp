/*
 * Implements the 2D vector operations by forwarding to the vector_ops helpers, with kComponents
 * supplying the index order for operator[]. SignedAngle is the exception, adding a turn direction
 * to the result of Angle.
 */
#include "platform/math/Vector2.h"

#include "platform/math/VectorOps.h"

namespace gw {
namespace {
constexpr float Vector2::*kComponents[] = {&Vector2::x, &Vector2::y};
}  // namespace

Vector2 Vector2::normalized() const {
  return vector_ops::Normalized(*this);
}

float& Vector2::operator[](int index) {
  return vector_ops::Component(*this, kComponents, index);
}
float Vector2::operator[](int index) const {
  // The cast lets the const overload reuse the mutable lookup; the element is only read, so the
  // object stays unchanged.
  return const_cast<Vector2&>(*this)[index];
}

float Vector2::Distance(Vector2 a, Vector2 b) {
  return vector_ops::Distance(a, b);
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return vector_ops::Lerp(a, b, t);
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}
float Vector2::Angle(Vector2 from, Vector2 to) {
  return vector_ops::Angle(from, to);
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign is that of the 2D cross product: (1, 0) to (0, 1) gives +90, the reverse -90. Sign
  // returns 1 for zero, so exactly opposite vectors give a positive angle.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  return vector_ops::ClampMagnitude(vector, maxLength);
}
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  return vector_ops::Reflect(direction, normal);
}
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  return vector_ops::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace gw
