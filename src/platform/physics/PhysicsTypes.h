// Makes the physics components known to data files under their short names: "BoxCollider",
// "SphereCollider", "CapsuleCollider" and "Rigidbody". Safe to call more than once.
#pragma once

namespace gw {

void RegisterPhysicsTypes();

}  // namespace gw
