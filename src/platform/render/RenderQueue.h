// What one frame draws, gathered from a World without any graphics API: opaque mesh instances bucketed
// by primitive (laid out as the GPU reads them), transparent meshes, sprites and particle systems, and
// the scene light. Sorting the transparent things back to front is per camera. The arrays keep their
// capacity between frames, so a steady scene gathers without allocating.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"

namespace gw {

class Camera;
class World;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;

// One mesh draw as the lit-mesh shader takes it per instance.
struct MeshInstance {
  float model[16];  // local to world, column-major
  float normal[9];  // normal matrix (inverse transpose of the model's 3x3), column-major
  Color color;
  Color emission;  // alpha carries the unlit flag (1 = unlit)
};

struct TransparentItem {
  enum class Kind { Mesh, Sprite, Particles };
  Kind kind;
  int index;  // into transparentMeshes / sprites / particleSystems
  Vector3 position;
  int sortingOrder = 0;
  int slot = 0;       // gather order, the last tie-breaker
  float depth = 0.f;  // along the camera's forward; set by SortTransparent
};

class RenderQueue {
 public:
  void Gather(const World& world);
  // Orders `transparent` far to near for `camera`; ties draw in increasing sorting order.
  void SortTransparent(const Camera& camera);

  std::array<std::vector<MeshInstance>, kPrimitiveMeshCount> opaque;
  std::vector<MeshInstance> transparentMeshes;
  std::vector<PrimitiveMesh> transparentMeshKinds;  // parallel to transparentMeshes
  std::vector<const SpriteRenderer*> sprites;
  std::vector<const ParticleSystem*> particleSystems;
  std::vector<TransparentItem> transparent;
  LightSettings light;

  int meshCount() const;

 private:
  void Clear();
  void AddMesh(const MeshRenderer& renderer);
  void AddTransparent(TransparentItem::Kind kind, int index, Vector3 position, int sortingOrder);
};

// Fills a MeshInstance from a world matrix and a material.
void MakeMeshInstance(const float* model, const Color& color, const Color& emission, bool unlit,
                      MeshInstance& out);

}  // namespace gw
