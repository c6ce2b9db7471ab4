/*
 * Turns two development keys into sample requests. All but the diamond go through the event hub
 * and reach whatever listens there; the diamond is made by a direct call on the controller. A
 * sample whose origin or controller is unset is skipped, and the others are still raised.
 */
#include "ui/floating/FloatingElementsDebugKey.h"

#include "core/events/EventManager.h"
#include "platform/app/run/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "ui/floating/UIElementController.h"

void FloatingElementsDebugKey::Fields(gw::FieldList<FloatingElementsDebugKey>& f) {
  f.field("messageOrigin", &FloatingElementsDebugKey::messageOrigin);
  f.field("coinOrigin", &FloatingElementsDebugKey::coinOrigin);
  f.field("controller", &FloatingElementsDebugKey::controller);
  f.field("message", &FloatingElementsDebugKey::message);
  f.field("coinValue", &FloatingElementsDebugKey::coinValue);
}

void FloatingElementsDebugKey::Update() {
  if (!gw::Application::developmentMode()) return;
  if (gw::Input::GetKeyDown(gw::KeyCode::F2)) RaiseSamples();
  if (gw::Input::GetKeyDown(gw::KeyCode::F3)) RaiseOtherSamples();
}

void FloatingElementsDebugKey::RaiseSamples() {
  if (messageOrigin) EventManager::CreateMassageItem.Invoke(message, messageOrigin.get());
  if (coinOrigin) EventManager::CreateCoinItem.Invoke(coinOrigin.get(), coinValue);
}

void FloatingElementsDebugKey::RaiseOtherSamples() {
  if (messageOrigin) {
    const gw::Vector3 over = messageOrigin->position();
    // The emoji and the number sit 1.5 units to either side along world x: an origin at x = 10
    // gives 8.5 and 11.5.
    EventManager::CreateEmojiItem.Invoke(over + gw::Vector3(-1.5f, 0.f, 0.f), EmojiTypes::RightPlaced);
    EventManager::CreateDamageIndicatorItem.Invoke(over + gw::Vector3(1.5f, 0.f, 0.f), true, 250);
  }
  // The banner needs no origin, so it is raised even when `messageOrigin` is unset.
  EventManager::CreateNewOreUnlockItem.Invoke("diamond", "Diamond");
  if (controller && messageOrigin) controller->CreateDiamondItem(messageOrigin.get(), coinValue);
}
