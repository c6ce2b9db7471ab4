/*
 * Rebuilds the graph from the scene in one pass: it finds the parent object, adds a node for each
 * active point below it, parents before their children, then joins pairs. Connect works on node
 * indices and stored positions, so it has to run after the last AddNode and before EndBuild.
 */
#include "platform/nav/PointGraph.h"

#include "platform/log/Debug.h"
#include "platform/nav/NavObstacles.h"
#include "platform/scene/GameObject.h"

namespace gw {

Transform* PointGraph::FindRoot() const {
  if (Transform* authored = root.get()) return authored;
  if (rootName.empty()) return nullptr;
  if (GameObject* found = GameObject::Find(rootName)) return &found->transform();
  Debug::LogWarning("PointGraph: no active object named '" + rootName + "' holds the node points");
  return nullptr;
}

void PointGraph::Scan() {
  BeginBuild();
  if (Transform* parent = FindRoot()) {
    auto addChildren = [&](auto& self, const Transform& t) -> void {
      for (Transform* child : t.children()) {
        // An inactive child is skipped together with everything below it, so deactivating a group
        // removes its points.
        if (!child->gameObject().activeInHierarchy()) continue;
        AddNode(child->position());
        if (recursive) self(self, *child);
      }
    };
    addChildren(addChildren, *parent);
  }
  Connect(raycast ? NavObstacles::ScanMask(mask, maskLayers) : 0);
  EndBuild();
}

void PointGraph::Connect(int obstacleMask) {
  auto tryPair = [&](int a, int b) {
    const Vector3 pa = nodePosition(a);
    const Vector3 pb = nodePosition(b);
    // Repeated for bucket candidates too, which can lie farther off than the limit; it also spares
    // them the costlier line test.
    if (maxDistance > 0.f && (pb - pa).sqrMagnitude() > maxDistance * maxDistance) return;
    if (NavObstacles::LineBlocked(pa, pb, obstacleMask)) return;
    AddConnection(a, b);
  };
  const int count = nodeCount();
  if (maxDistance <= 0.f) {
    for (int a = 0; a < count; ++a) {
      for (int b = a + 1; b < count; ++b) tryPair(a, b);
    }
    return;
  }
  // Only nodes in the buckets around each node can be near enough.
  const std::span<const Vector3> positions = nodePositions();
  const std::vector<uint8_t> all(static_cast<size_t>(count), 1);
  NodeBuckets near;
  near.Build(positions, all, maxDistance);
  for (int a = 0; a < count; ++a) {
    near.ForEachAround(positions[static_cast<size_t>(a)], maxDistance, [&](int b) {
      // Both nodes of a pair find each other; of (2, 5) and (5, 2) only the first passes, and a
      // node never pairs with itself.
      if (b > a) tryPair(a, b);
    });
  }
}

}  // namespace gw
