/*
 * Reads at most one new press per frame and hands it to the first tap target on the hit object, or
 * failing that to the light the object belongs to, as a refusal. The play manager can shut the
 * loop before any input is read. CastNewTap is static and keeps nothing itself: the result lives
 * in the caller's TapHit.
 */
#include "traffic/interaction/PlayerInteractionManager.h"

#include "flow/data/DataManager.h"
#include "flow/play/PlayManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "traffic/common/Interfaces.h"
#include "traffic/interaction/PointerStatusCheck.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/movement/VehicleManager.h"

namespace {

// Types are compared exactly, so a component derived from the named class is not found. The walk
// covers the whole world and keeps the first match; an unregistered name gives null.
gw::Behaviour* FindBehaviourOfClass(const char* className) {
  const gw::ComponentType* type = gw::FindComponentType(className);
  if (!type) return nullptr;
  gw::Behaviour* found = nullptr;
  gw::World::Current().ForEachObject([&](gw::GameObject& object) {
    for (const auto& component : object.components()) {
      if (!found && &component->type() == type) found = dynamic_cast<gw::Behaviour*>(component.get());
    }
  });
  return found;
}

// Looks only at the object's own components, in their order, and not at its parents. A tap target
// must therefore sit on the same object as the transform that was hit.
IInteractable* FindInteractable(const gw::GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* interactable = dynamic_cast<IInteractable*>(component.get())) return interactable;
  }
  return nullptr;
}

}  // namespace

void PlayerInteractionManager::Fields(gw::FieldList<PlayerInteractionManager>& f) {
  f.inject("playManager", &PlayerInteractionManager::playManager);
  f.inject("vfxManager", &PlayerInteractionManager::vfxManager);
  f.inject("vehicleManager", &PlayerInteractionManager::vehicleManager);
  f.inject("hapticManager", &PlayerInteractionManager::hapticManager);
  f.inject("dataManager", &PlayerInteractionManager::dataManager);
  f.field("tutorialPanelView", &PlayerInteractionManager::tutorialPanelView);
  f.field("mouseTarget", &PlayerInteractionManager::mouseTarget);
}

void PlayerInteractionManager::Start() {
  tutorialPanelView = FindBehaviourOfClass(kTutorialPanelClass);
}

bool PlayerInteractionManager::CastNewTap(TapHit& out) {
  if (PointerStatusCheck::IsPointerOverUIElement()) return false;
  if (!gw::Input::GetMouseButtonDown(0)) return false;
  const gw::Camera* camera = gw::Camera::main();
  if (!camera) return false;
  const gw::Ray ray = camera->ScreenPointToRay(gw::Input::mousePosition());
  gw::RaycastHit rayHit;
  if (!gw::Physics::Raycast(ray, rayHit, gw::Physics::kInfinity, gw::Physics::kDefaultRaycastLayers))
    return false;
  out = {rayHit.collider, rayHit.transform, rayHit.point, rayHit.normal, rayHit.distance};
  // A hit without a transform counts as no tap, although out has been filled by then.
  return static_cast<bool>(out.transform);
}

void PlayerInteractionManager::Update() {
  // With every move spent the last cars are still deciding the level; nothing more is released.
  if (playManager && playManager->AreMovesSpent()) return;
  // A press that misses everything returns before writing, so hit and mouseTarget still describe
  // the last accepted tap.
  if (!CastNewTap(hit)) return;
  mouseTarget = hit.transform;
  if (IInteractable* interactable = FindInteractable(hit.transform->gameObject())) {
    interactable->Interact();
    return;
  }
  // The barrier arm and stop line belong to a light but never open it: the light answers with a refusal.
  if (auto* light = hit.transform->GetComponentInParent<TrafficLightController>()) light->RefuseTap();
}
