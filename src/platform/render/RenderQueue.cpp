/*
 * Turns a World into flat draw lists. Gather empties the lists, walks the active objects and files
 * opaque meshes by primitive, while each transparent thing goes into its own array plus one entry
 * in a shared list that refers back by index. SortTransparent then orders only that shared list,
 * so the indices stay valid, and it can run again for another camera after a single Gather.
 * Sprites and particle systems are held as plain pointers, so their components must outlive the
 * use of the queue.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace gw {

// Expects 16 column-major floats at `model`. The normal columns are cross products of the axis
// columns, with no division, so a zero scale gives zeros rather than infinities. Scale (2, 1, 1)
// yields normal scales (1, 2, 2), which point the same way as the true inverse (0.5, 1, 1).
void MakeMeshInstance(const float* model, const Color& color, const Color& emission, bool unlit,
                      MeshInstance& out) {
  std::memcpy(out.model, model, sizeof(out.model));
  const Vector3 c0{model[0], model[1], model[2]};
  const Vector3 c1{model[4], model[5], model[6]};
  const Vector3 c2{model[8], model[9], model[10]};
  // The cofactor matrix is the inverse transpose times the determinant; the shader normalises, so
  // only the determinant's sign needs putting right (mirrored objects).
  const Vector3 n0 = Vector3::Cross(c1, c2);
  const Vector3 n1 = Vector3::Cross(c2, c0);
  const Vector3 n2 = Vector3::Cross(c0, c1);
  // The dot product is the determinant. For scale (-1, 1, 1) it is -1, and without the flip the
  // normals would point inwards.
  const float sign = Vector3::Dot(c0, n0) < 0.f ? -1.f : 1.f;
  const Vector3 cols[3] = {n0 * sign, n1 * sign, n2 * sign};
  for (int i = 0; i < 3; ++i) {
    out.normal[i * 3] = cols[i].x;
    out.normal[i * 3 + 1] = cols[i].y;
    out.normal[i * 3 + 2] = cols[i].z;
  }
  out.color = color;
  // The emission colour's own alpha is dropped here to make room for the flag.
  out.emission = {emission.r, emission.g, emission.b, unlit ? 1.f : 0.f};
}

int RenderQueue::meshCount() const {
  int count = static_cast<int>(transparentMeshes.size());
  for (const auto& bucket : opaque) count += static_cast<int>(bucket.size());
  return count;
}

// The light is not reset here, because Gather assigns it at its end in either case.
void RenderQueue::Clear() {
  for (auto& bucket : opaque) bucket.clear();
  transparentMeshes.clear();
  transparentMeshKinds.clear();
  sprites.clear();
  particleSystems.clear();
  transparent.clear();
}

void RenderQueue::AddTransparent(TransparentItem::Kind kind, int index, Vector3 position, int sortingOrder) {
  // The list size before the push serves as the slot, which makes it unique within one gather.
  // Depth stays 0 until a camera sorts.
  transparent.push_back({kind, index, position, sortingOrder, static_cast<int>(transparent.size())});
}

void RenderQueue::AddMesh(const MeshRenderer& renderer) {
  const Material& material = renderer.drawMaterial();
  const Matrix4x4& model = renderer.transform().localToWorldMatrix();
  if (!material.isTransparent()) {
    // The primitive's enum value is the bucket index, so it must stay below kPrimitiveMeshCount.
    auto& bucket = opaque[static_cast<size_t>(renderer.mesh)];
    MakeMeshInstance(model.m, material.color, material.emission, material.unlit, bucket.emplace_back());
    return;
  }
  MakeMeshInstance(model.m, material.color, material.emission, material.unlit,
                   transparentMeshes.emplace_back());
  // Pushed together with the instance, so one index reads both arrays.
  transparentMeshKinds.push_back(renderer.mesh);
  AddTransparent(TransparentItem::Kind::Mesh, static_cast<int>(transparentMeshes.size() - 1),
                 model.GetPosition(), renderer.sortingOrder);
}

void RenderQueue::Gather(const World& world) {
  Clear();
  const ComponentType& meshType = ComponentType::Of<MeshRenderer>();
  const ComponentType& spriteType = ComponentType::Of<SpriteRenderer>();
  const ComponentType& particleType = ComponentType::Of<ParticleSystem>();
  const ComponentType& lightType = ComponentType::Of<Light>();
  const Light* sceneLight = nullptr;
  world.ForEachObject([&](const GameObject& go) {
    // Activity is settled for the whole object here, so meshes, sprites and lights below only test
    // their own enabled flag.
    if (!go.activeInHierarchy()) return;
    for (const auto& component : go.components()) {
      // Types are told apart by the address of their ComponentType, which lets a static_cast stand
      // in for a dynamic one.
      const ComponentType* type = &component->type();
      if (type == &meshType) {
        const auto& mesh = static_cast<const MeshRenderer&>(*component);
        if (mesh.enabled()) AddMesh(mesh);
      } else if (type == &spriteType) {
        const auto& sprite = static_cast<const SpriteRenderer&>(*component);
        if (!sprite.enabled()) continue;
        sprites.push_back(&sprite);
        AddTransparent(TransparentItem::Kind::Sprite, static_cast<int>(sprites.size() - 1),
                       sprite.transform().position(), sprite.sortingOrder);
      } else if (type == &particleType) {
        const auto& system = static_cast<const ParticleSystem&>(*component);
        if (!system.isActiveAndEnabled() || system.particleCount() == 0) continue;
        particleSystems.push_back(&system);
        // A whole system is one entry, sorted by its emitter's position rather than by its
        // particles, with sorting order 0.
        AddTransparent(TransparentItem::Kind::Particles, static_cast<int>(particleSystems.size() - 1),
                       system.transform().position(), 0);
      } else if (type == &lightType && !sceneLight) {
        const auto& candidate = static_cast<const Light&>(*component);
        if (candidate.enabled()) sceneLight = &candidate;
      }
    }
  });
  light = sceneLight ? sceneLight->settings() : Light::DefaultLight();
}

void RenderQueue::SortTransparent(const Camera& camera) {
  const Vector3 eye = camera.transform().position();
  const Vector3 forward = camera.transform().forward();
  // Depth is measured along the view direction, not as straight distance. With the eye at the
  // origin looking along +z, items at z 10 and 3 get depths 10 and 3 and draw in that order;
  // anything behind the eye is negative.
  for (TransparentItem& item : transparent) item.depth = Vector3::Dot(item.position - eye, forward);
  // std::sort with a full tie-break instead of stable_sort, which would allocate a buffer every frame.
  std::sort(transparent.begin(), transparent.end(), [](const TransparentItem& a, const TransparentItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Slots are unique, so no two items tie, and the result does not depend on the order an
    // earlier camera's sort left behind.
    return a.slot < b.slot;
  });
}

}  // namespace gw
