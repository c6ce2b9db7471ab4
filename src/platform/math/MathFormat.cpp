/*
 * Writes the math types as text, mostly by handing their components to WriteTuple. Matrix, Color
 * and Bounds output builds on the vector operators, so a change to the tuple format shows in them
 * too.
 */
#include "platform/math/MathFormat.h"

#include <ostream>

namespace gw {
namespace {

// Writes "(a, b, ...)" with every component at the stream's precision.
template <typename... T>
std::ostream& WriteTuple(std::ostream& os, const T&... values) {
  // Empty for the first value and ", " from then on, so 1 and 2 print as "(1, 2)".
  const char* separator = "";
  os << '(';
  ((os << separator << values, separator = ", "), ...);
  return os << ')';
}

}  // namespace

std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return WriteTuple(os, v.x, v.y);
}
std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return WriteTuple(os, v.x, v.y, v.z);
}
std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return WriteTuple(os, v.x, v.y, v.z, v.w);
}
std::ostream& operator<<(std::ostream& os, Vector2Int v) {
  return WriteTuple(os, v.x, v.y);
}
std::ostream& operator<<(std::ostream& os, Vector3Int v) {
  return WriteTuple(os, v.x, v.y, v.z);
}
std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return WriteTuple(os, q.x, q.y, q.z, q.w);
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
  os << '[';
  // The space goes before each row but the first.
  for (int row = 0; row < 4; ++row) os << (row ? " " : "") << m.GetRow(row);
  return os << ']';
}

std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA" << c.ToVector4();
}
std::ostream& operator<<(std::ostream& os, Color32 c) {
  os << "RGBA";
  // Widened to int because a stream writes a std::uint8_t as a character, not a number.
  return WriteTuple(os, int{c.r}, int{c.g}, int{c.b}, int{c.a});
}
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
  return os;
}
std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  // Extents are half the size: a box of size 2 on each axis prints 1s.
  return os << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace gw
