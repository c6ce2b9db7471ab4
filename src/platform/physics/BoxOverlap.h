// Whether two oriented boxes overlap, by the separating axis test: the yes or no that a trigger pair
// needs, without the contact points Bullet's box-box collision works out. Boxes that only touch do not
// overlap, as a contact at distance zero does not count for a trigger. Internal to the physics folder.
#pragma once

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace gw {

bool BoxesOverlap(const btTransform& poseA, const btVector3& halfA, const btTransform& poseB,
                  const btVector3& halfB);

}  // namespace gw
