#include "platform/render/Mesh.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace gw {
namespace {

constexpr int kSegments = 16;  // around the y axis
constexpr int kRings = 10;     // pole to pole on a sphere

class MeshBuilder {
 public:
  uint32_t Vertex(Vector3 position, Vector3 normal) {
    mesh_.vertices.push_back({position, normal.normalized()});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
  }

  // Orients every triangle the same way from its normals, so the generators need not care about
  // winding: front faces wind clockwise seen from outside in the left-handed world, which the mirrored
  // GL view turns into GL's counter-clockwise default.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 pa = mesh_.vertices[a].position;
    const Vector3 face = Vector3::Cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
    if (face.sqrMagnitude() < 1e-14f) return;  // pole caps collapse to nothing
    const Vector3 n = mesh_.vertices[a].normal + mesh_.vertices[b].normal + mesh_.vertices[c].normal;
    if (Vector3::Dot(face, n) > 0.f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A flat rectangle centred on `center`, spanned by the half axes `u` and `v`.
  void Rectangle(Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    QuadFace(Vertex(center - u - v, normal), Vertex(center + u - v, normal), Vertex(center + u + v, normal),
             Vertex(center - u + v, normal));
  }

  // Rings of a surface of revolution around y: `profile(i)` gives (radius, height, normal) per ring.
  template <typename Profile>
  void Revolve(int rings, Profile&& profile) {
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (int i = 0; i <= rings; ++i) {
      const auto [radius, height, normalRadius, normalY] = profile(i);
      for (int s = 0; s <= kSegments; ++s) {
        const float angle = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
        const float cx = std::cos(angle);
        const float cz = std::sin(angle);
        Vertex({radius * cx, height, radius * cz}, {normalRadius * cx, normalY, normalRadius * cz});
      }
    }
    const uint32_t stride = kSegments + 1;
    for (int i = 0; i < rings; ++i) {
      for (int s = 0; s < kSegments; ++s) {
        const uint32_t a = first + static_cast<uint32_t>(i) * stride + static_cast<uint32_t>(s);
        QuadFace(a, a + 1, a + 1 + stride, a + stride);
      }
    }
  }

  void Disc(float height, float radius, Vector3 normal) {
    const uint32_t center = Vertex({0.f, height, 0.f}, normal);
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (int s = 0; s < kSegments; ++s) {
      const float angle = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
      Vertex({radius * std::cos(angle), height, radius * std::sin(angle)}, normal);
    }
    for (uint32_t s = 0; s < kSegments; ++s) Triangle(center, first + s, first + (s + 1) % kSegments);
  }

  Mesh Finish() {
    if (!mesh_.vertices.empty()) {
      Vector3 lo = mesh_.vertices.front().position;
      Vector3 hi = lo;
      for (const MeshVertex& v : mesh_.vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
      }
      mesh_.bounds.SetMinMax(lo, hi);
    }
    return std::move(mesh_);
  }

 private:
  Mesh mesh_;
};

struct RingPoint {
  float radius;
  float height;
  float normalRadius;
  float normalY;
};

// A ring of a sphere of radius 0.5 centred on the origin; ring 0 is the top pole.
RingPoint SphereRing(int i, int rings) {
  const float polar = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
  const float ny = std::cos(polar);
  const float nr = std::sin(polar);
  return {0.5f * nr, 0.5f * ny, nr, ny};
}

Mesh BuildCube() {
  MeshBuilder b;
  constexpr float h = 0.5f;
  const std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 n = axes[static_cast<size_t>(axis)];
    const Vector3 u = axes[static_cast<size_t>((axis + 1) % 3)] * h;
    const Vector3 v = axes[static_cast<size_t>((axis + 2) % 3)] * h;
    b.Rectangle(n * h, u, v, n);
    b.Rectangle(n * -h, u, v, -n);
  }
  return b.Finish();
}

Mesh BuildSphere() {
  MeshBuilder b;
  b.Revolve(kRings, [](int i) { return SphereRing(i, kRings); });
  return b.Finish();
}

Mesh BuildCapsule() {
  MeshBuilder b;
  // Two hemispheres of radius 0.5 half a unit above and below the middle, 2 units tall in all: the
  // equator ring appears twice, once per half, and the band between them is the straight side.
  constexpr int half = kRings / 2;
  b.Revolve(kRings + 1, [](int i) {
    RingPoint p = SphereRing(i <= half ? i : i - 1, kRings);
    p.height += i <= half ? 0.5f : -0.5f;
    return p;
  });
  return b.Finish();
}

Mesh BuildCylinder() {
  MeshBuilder b;
  b.Revolve(1, [](int i) { return RingPoint{0.5f, i == 0 ? 1.f : -1.f, 1.f, 0.f}; });
  b.Disc(1.f, 0.5f, Vector3::up());
  b.Disc(-1.f, 0.5f, Vector3::down());
  return b.Finish();
}

Mesh BuildQuad() {
  MeshBuilder b;
  b.Rectangle(Vector3::zero(), Vector3::right() * 0.5f, Vector3::up() * 0.5f, Vector3::back());
  return b.Finish();
}

Mesh BuildPlane() {
  MeshBuilder b;
  b.Rectangle(Vector3::zero(), Vector3::right() * 5.f, Vector3::forward() * 5.f, Vector3::up());
  return b.Finish();
}

}  // namespace

const Mesh& GetPrimitiveMesh(PrimitiveMesh kind) {
  static const std::array<Mesh, kPrimitiveMeshCount> meshes{BuildCube(),    BuildSphere(), BuildCylinder(),
                                                            BuildCapsule(), BuildQuad(),   BuildPlane()};
  const auto index = static_cast<size_t>(kind);
  return index < meshes.size() ? meshes[index] : meshes[0];
}

}  // namespace gw
