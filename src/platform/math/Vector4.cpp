/*
 * Passes the Vector4 operations that are not inline to the vector_ops templates, which treat w
 * like the other three components.
 */
#include "platform/math/Vector4.h"

#include "platform/math/VectorOps.h"

namespace gw {
namespace {
// Index order x, y, z, w; its length makes Component throw for indices outside 0 to 3.
constexpr float Vector4::*kComponents[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
}  // namespace

Vector4 Vector4::normalized() const {
  return vector_ops::Normalized(*this);
}

float& Vector4::operator[](int index) {
  return vector_ops::Component(*this, kComponents, index);
}
float Vector4::operator[](int index) const {
  // Shares the range check of the other overload and only reads.
  return const_cast<Vector4&>(*this)[index];
}

float Vector4::Distance(Vector4 a, Vector4 b) {
  return vector_ops::Distance(a, b);
}
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  return vector_ops::Lerp(a, b, t);
}
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

}  // namespace gw
