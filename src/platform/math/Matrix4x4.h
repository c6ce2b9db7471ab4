// 4x4 float matrix for transforms and projections. Storage is column-major, m[col * 4 + row], so the
// array uploads to OpenGL as is; vectors are columns (M * v). Projections map view space (camera
// looking along -z in view space) to OpenGL clip space with depth in [-1, 1].
#pragma once

#include <iosfwd>
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace gw {

struct Matrix4x4 {
  float m[16] = {};

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.f;
    return r;
  }
  // Builds from four columns.
  static constexpr Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
    Matrix4x4 r;
    r.SetColumn(0, c0);
    r.SetColumn(1, c1);
    r.SetColumn(2, c2);
    r.SetColumn(3, c3);
    return r;
  }

  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

  constexpr Vector4 GetColumn(int col) const {
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
  }
  constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  constexpr void SetColumn(int col, Vector4 v) {
    m[col * 4] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
  }
  constexpr void SetRow(int row, Vector4 v) {
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
  }
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  // Full projective transform with the divide by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: ignores the bottom row.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Upper 3x3 only: directions and offsets.
  Vector3 MultiplyVector(Vector3 vector) const;

  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 translation);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  // Places an object at `from` with its +z looking at `to` (a transform, not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  // zero() for singular matrices.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;
  // Rotation of the upper 3x3 with scale removed.
  Quaternion rotation() const;
  // Column lengths; negative scale shows as a flipped x when the basis is mirrored.
  Vector3 lossyScale() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
  return !(a == b);
}

// Readable output for logs and failing test assertions (defined in MathFormat.cpp).
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace gw
