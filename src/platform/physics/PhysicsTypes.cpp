/*
 * Ties each of the four physics component classes to the string name that data files use for it,
 * through one RegisterComponent call per class.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace gw {

void RegisterPhysicsTypes() {
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<SphereCollider>("SphereCollider");
  RegisterComponent<CapsuleCollider>("CapsuleCollider");
  RegisterComponent<Rigidbody>("Rigidbody");
}

}  // namespace gw
