#include "ui/floating/FloatingElementsDebugKey.h"

#include "core/events/EventManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

void FloatingElementsDebugKey::Fields(gw::FieldList<FloatingElementsDebugKey>& f) {
  f.field("messageOrigin", &FloatingElementsDebugKey::messageOrigin);
  f.field("coinOrigin", &FloatingElementsDebugKey::coinOrigin);
  f.field("message", &FloatingElementsDebugKey::message);
  f.field("coinValue", &FloatingElementsDebugKey::coinValue);
}

void FloatingElementsDebugKey::Update() {
  if (gw::Input::GetKeyDown(gw::KeyCode::F2)) RaiseSamples();
}

void FloatingElementsDebugKey::RaiseSamples() {
  if (messageOrigin) EventManager::CreateMassageItem.Invoke(message, messageOrigin.get());
  if (coinOrigin) EventManager::CreateCoinItem.Invoke(coinOrigin.get(), coinValue);
}
