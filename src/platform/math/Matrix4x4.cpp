/*
 * Builds, multiplies, inverts and decomposes transforms that act on column vectors. The object
 * transforms all go through TRS, which takes its axes from RotationBasis, while Ortho and
 * Perspective write their elements directly. A matrix product is made from matrix-vector products,
 * so in a * b the transform b acts first. The determinant and inverse share one set of 2x2
 * products, and rotation depends on the sign that lossyScale chooses.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/RotationBasis.h"

namespace gw {
namespace {

// 2x2 sub-determinants of the top two and bottom two rows, reused by determinant and inverse.
struct Minors {
  // The s values come from rows 0 and 1, the c values from rows 2 and 3. In both sets the index
  // runs over the column pairs 01, 02, 03, 12, 13, 23.
  float s0, s1, s2, s3, s4, s5;
  float c0, c1, c2, c3, c4, c5;

  explicit Minors(const Matrix4x4& a) {
    s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  }
  // Each s is paired with the c of the two columns it leaves out, with alternating cofactor signs.
  // For a diagonal of 2, 3, 4, 1 only s0 = 6 and c5 = 4 are non-zero, giving 24.
  float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Vector3 Column3(const Matrix4x4& a, int col) {
  return a.GetColumn(col).ToVector3();
}

// Scalar triple product of the three axes: negative when they form a mirrored basis, and
// unaffected by translation.
float Determinant3x3(const Matrix4x4& a) {
  return Vector3::Dot(Vector3::Cross(Column3(a, 0), Column3(a, 1)), Column3(a, 2));
}

}  // namespace

// With a Perspective matrix w equals -point.z, so the divide is what shrinks distant points. With
// a bottom row of (0, 0, 0, 1) w is 1 and MultiplyPoint3x4 gives the same result for less work.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 r = *this * Vector4{point, 1.f};
  return r.ToVector3() / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  return MultiplyVector(point) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return Column3(*this, 0) * v.x + Column3(*this, 1) * v.y + Column3(*this, 2) * v.z;
}

// Scaling the columns applies scale along the object's own axes, before rotation and translation.
// With scale 2, a 90 degree turn about y and position (5, 0, 0), the point (1, 0, 0) goes to (2,
// 0, 0), then (0, 0, -2), then (5, 0, -2). The rotation must be of unit length, because
// FromQuaternion does not normalise it.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const RotationBasis basis = RotationBasis::FromQuaternion(rotation);
  return FromColumns({basis.right * scale.x, 0.f}, {basis.up * scale.y, 0.f}, {basis.forward * scale.z, 0.f},
                     {position, 1.f});
}

Matrix4x4 Matrix4x4::Translate(Vector3 translation) {
  return TRS(translation, Quaternion::identity(), Vector3::one());
}
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
  return TRS(Vector3::zero(), rotation, Vector3::one());
}
Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

// Each pair of bounds must differ, since their difference is a divisor. The z scale is negative
// because the view looks along -z: z = -zNear maps to -1 and z = -zFar to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.f / (right - left);
  r(1, 1) = 2.f / (top - bottom);
  r(2, 2) = -2.f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
  // Cotangent of half the vertical field of view: 90 degrees gives 1, and a narrower angle gives a
  // larger value and so more magnification.
  const float focal = 1.f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = focal / aspect;
  r(1, 1) = focal;
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  // With zNear 1 and zFar 3 the depth row is (-2, -3). A point at z = -1 gets -1 / 1 = -1, and one
  // at z = -3 gets 3 / 3 = 1.
  r(2, 3) = 2.f * zFar * zNear / (zNear - zFar);
  r(3, 2) = -1.f;
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

float Matrix4x4::determinant() const {
  return Minors(*this).determinant();
}

Matrix4x4 Matrix4x4::inverse() const {
  const Minors k(*this);
  const float det = k.determinant();
  // The isfinite test also catches NaN, which compares unequal to zero. Only an exact zero counts
  // as singular, so a nearly singular matrix still yields an inverse with very large elements.
  if (det == 0.f || !std::isfinite(det)) return zero();
  const Matrix4x4& a = *this;
  const float inv = 1.f / det;
  Matrix4x4 r;
  // Adjugate over determinant: result columns 0 and 1 use the bottom-row c products, columns 2 and
  // 3 the top-row s products. For a diagonal of 2, 3, 4, 1 this element is 3 * 4 / 24 = 0.5.
  r(0, 0) = (a(1, 1) * k.c5 - a(1, 2) * k.c4 + a(1, 3) * k.c3) * inv;
  r(0, 1) = (-a(0, 1) * k.c5 + a(0, 2) * k.c4 - a(0, 3) * k.c3) * inv;
  r(0, 2) = (a(3, 1) * k.s5 - a(3, 2) * k.s4 + a(3, 3) * k.s3) * inv;
  r(0, 3) = (-a(2, 1) * k.s5 + a(2, 2) * k.s4 - a(2, 3) * k.s3) * inv;
  r(1, 0) = (-a(1, 0) * k.c5 + a(1, 2) * k.c2 - a(1, 3) * k.c1) * inv;
  r(1, 1) = (a(0, 0) * k.c5 - a(0, 2) * k.c2 + a(0, 3) * k.c1) * inv;
  r(1, 2) = (-a(3, 0) * k.s5 + a(3, 2) * k.s2 - a(3, 3) * k.s1) * inv;
  r(1, 3) = (a(2, 0) * k.s5 - a(2, 2) * k.s2 + a(2, 3) * k.s1) * inv;
  r(2, 0) = (a(1, 0) * k.c4 - a(1, 1) * k.c2 + a(1, 3) * k.c0) * inv;
  r(2, 1) = (-a(0, 0) * k.c4 + a(0, 1) * k.c2 - a(0, 3) * k.c0) * inv;
  r(2, 2) = (a(3, 0) * k.s4 - a(3, 1) * k.s2 + a(3, 3) * k.s0) * inv;
  r(2, 3) = (-a(2, 0) * k.s4 + a(2, 1) * k.s2 - a(2, 3) * k.s0) * inv;
  r(3, 0) = (-a(1, 0) * k.c3 + a(1, 1) * k.c1 - a(1, 2) * k.c0) * inv;
  r(3, 1) = (a(0, 0) * k.c3 - a(0, 1) * k.c1 + a(0, 2) * k.c0) * inv;
  r(3, 2) = (-a(3, 0) * k.s3 + a(3, 1) * k.s1 - a(3, 2) * k.s0) * inv;
  r(3, 3) = (a(2, 0) * k.s3 - a(2, 1) * k.s1 + a(2, 2) * k.s0) * inv;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  return FromColumns(GetRow(0), GetRow(1), GetRow(2), GetRow(3));
}

bool Matrix4x4::isIdentity() const {
  return *this == identity();
}

Quaternion Matrix4x4::rotation() const {
  const Vector3 scale = lossyScale();
  // An axis of zero length has no direction left to recover, and dividing by it would spoil the
  // basis.
  if (scale.x == 0.f || scale.y == 0.f || scale.z == 0.f) return Quaternion::identity();
  // Dividing by the signed x scale turns a mirrored basis back into a proper rotation, which
  // ToQuaternion requires.
  return RotationBasis{Column3(*this, 0) / scale.x, Column3(*this, 1) / scale.y, Column3(*this, 2) / scale.z}
      .ToQuaternion();
}

Vector3 Matrix4x4::lossyScale() const {
  // The sign goes on x whichever axis was negated, because the columns alone cannot tell. A TRS
  // scale of (1, -2, 1) reads back as (-1, 2, 1), and two negative axes cancel out; rotation()
  // absorbs the difference.
  const float sign = Determinant3x3(*this) < 0.f ? -1.f : 1.f;
  return {Column3(*this, 0).magnitude() * sign, Column3(*this, 1).magnitude(), Column3(*this, 2).magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) r.SetColumn(col, a * b.GetColumn(col));
  return r;
}

// Weighted sum of the columns, so w = 1 adds the full translation and w = 0 adds none.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int col = 0; col < 4; ++col) {
    if (a.GetColumn(col) != b.GetColumn(col)) return false;
  }
  return true;
}

}  // namespace gw
