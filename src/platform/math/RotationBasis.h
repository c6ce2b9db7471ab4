// Conversion between unit quaternions and the orthonormal basis (rotated right, up and forward axes)
// they stand for. Internal to the math library; Quaternion and Matrix4x4 share it.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace gw {

struct RotationBasis {
  Vector3 right;    // rotated +x, first matrix column
  Vector3 up;       // rotated +y
  Vector3 forward;  // rotated +z

  static RotationBasis FromQuaternion(Quaternion q);
  // Expects an orthonormal, non-mirrored basis.
  Quaternion ToQuaternion() const;
  Vector3 Apply(Vector3 v) const { return right * v.x + up * v.y + forward * v.z; }
};

}  // namespace gw
