// Triangle meshes for the lit-mesh shader, and the built-in primitives every scene is built from,
// generated once with the usual unit sizes: cube 1x1x1, sphere of diameter 1, cylinder and capsule of
// height 2 and diameter 1 along y, a 10x10 plane on XZ facing up and a 1x1 quad on XY facing -z.
// Front faces wind clockwise seen from outside in the left-handed world, which the mirrored GL view
// turns into GL's counter-clockwise default.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Fields.h"

namespace gw {

enum class PrimitiveMesh { Cube, Sphere, Cylinder, Capsule, Quad, Plane };
inline constexpr int kPrimitiveMeshCount = 6;

template <>
struct EnumNames<PrimitiveMesh> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Cube"},    {1, "Sphere"}, {2, "Cylinder"},
                                           {3, "Capsule"}, {4, "Quad"},   {5, "Plane"}};
    return kNames;
  }
};

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  Bounds bounds;                  // local space
};

// The shared primitive mesh; built on first use, never changes afterwards.
const Mesh& GetPrimitiveMesh(PrimitiveMesh kind);

}  // namespace gw
