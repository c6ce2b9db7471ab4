/*
 * Settles which layers a scan tests, then puts line and box questions to the physics queries.
 * ScanMask comes first, since its result of 0 is what makes both tests answer false without
 * touching physics.
 */
#include "platform/nav/NavObstacles.h"

#include "platform/log/Debug.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {

int NavObstacles::ScanMask(int mask, std::span<const std::string> layerNames) {
  for (const std::string& name : layerNames) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
      Debug::LogWarning("Navigation graph: no layer is named '" + name + "'");
      continue;
    }
    mask |= 1 << layer;
  }
  // An empty mask passes without the warning, because no obstacle check was asked for.
  if (mask == 0 || PhysicsWorld::HasCurrent()) return mask;
  Debug::LogWarning("Navigation graph: no physics world, obstacles are not checked");
  return 0;
}

bool NavObstacles::LineBlocked(Vector3 a, Vector3 b, int mask) {
  if (mask == 0) return false;
  return Physics::Linecast(a, b, mask) || Physics::Linecast(b, a, mask);
}

bool NavObstacles::BoxBlocked(Vector3 center, Vector3 halfExtents, int mask) {
  if (mask == 0) return false;
  return Physics::CheckBox(center, halfExtents, Quaternion::identity(), mask);
}

}  // namespace gw
