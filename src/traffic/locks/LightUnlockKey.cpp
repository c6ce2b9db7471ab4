#include "traffic/locks/LightUnlockKey.h"

#include "core/events/EventManager.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "traffic/light/TrafficLightController.h"

void LightUnlockKey::Fields(gw::FieldList<LightUnlockKey>& f) {
  f.field("connectedLight", &LightUnlockKey::connectedLight);
  f.field("isCollected", &LightUnlockKey::isCollected);
}

void LightUnlockKey::Start() {
  const gw::Vector3 angles = transform().localEulerAngles();
  gw::DOLocalRotate(transform(), angles + gw::Vector3(0.f, 360.f, 0.f), kSpinDuration,
                    gw::RotateMode::FastBeyond360)
      .SetEase(gw::Ease::Linear)
      .SetLoops(-1, gw::LoopType::Restart);
}

void LightUnlockKey::Collect(gw::GameObject& /*collector*/) {
  // A second car touching the key in the same step must not kill the unlock chain the first one started.
  if (isCollected) return;
  if (auto* collider = GetComponent<gw::Collider>()) collider->SetEnabled(false);
  gw::Tweens::Kill(&transform());
  OnCollected();
}

void LightUnlockKey::OnCollected() {
  if (isCollected) return;
  isCollected = true;
  gw::Debug::LogWarning("Key collected ! animating to light lock to unlock");
  if (!connectedLight) {
    gw::Debug::LogWarning("There is connectedLight assigned !");
    return;
  }
  connectedLight->Unlock(transform());
  EventManager::ProgressTutorial.Invoke(TutorialSteps::SelectTarget);
}
