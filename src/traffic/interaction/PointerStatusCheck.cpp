/*
 * Answers in two ways whether the interface holds the pointer: by testing a list of elements for
 * the UI layer, or by asking the event system directly. The list built here has at most one
 * element.
 */
#include "traffic/interaction/PointerStatusCheck.h"

#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiEventSystem.h"

std::vector<gw::GameObject*> PointerStatusCheck::GetEventSystemRaycastResults() {
  std::vector<gw::GameObject*> results;
  const gw::UiEventSystem* events = gw::UiEventSystem::Current();
  // Without an event system nothing can be under the pointer, so the list stays empty.
  if (!events) return results;
  if (gw::GameObject* target = events->PointerTarget(gw::UiEventSystem::kMousePointerId))
    results.push_back(target);
  return results;
}

bool PointerStatusCheck::IsPointerOverUIElement(
    const std::vector<gw::GameObject*>& eventSystemRaycastResults) {
  const int uiLayer = gw::LayerMask::NameToLayer("UI");
  for (const gw::GameObject* element : eventSystemRaycastResults) {
    if (element && element->layer() == uiLayer) return true;
  }
  return false;
}

bool PointerStatusCheck::IsPointerOverUIElement() {
  return gw::UiEventSystem::IsPointerOverUI();
}
