#include "platform/math/RotationBasis.h"

#include <cmath>

namespace gw {

RotationBasis RotationBasis::FromQuaternion(Quaternion q) {
  const float x2 = q.x * 2.f, y2 = q.y * 2.f, z2 = q.z * 2.f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {{1.f - (yy + zz), xy + wz, xz - wy},
          {xy - wz, 1.f - (xx + zz), yz + wx},
          {xz + wy, yz - wx, 1.f - (xx + yy)}};
}

Quaternion RotationBasis::ToQuaternion() const {
  // Matrix element (row, column): column 0 is right, 1 is up, 2 is forward. Branch on the largest
  // diagonal term so the square root never sees a small or negative value.
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.f) {
    const float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace gw
