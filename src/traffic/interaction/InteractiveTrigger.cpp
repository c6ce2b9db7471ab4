/*
 * Passes a collider's game object to the given event when its tag equals targetTag.
 */
#include "traffic/interaction/InteractiveTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void InteractiveTrigger::Report(SceneObjectEvent& event, gw::Collider& other) {
  if (other.CompareTag(targetTag)) event.Invoke(other.gameObject());
}
