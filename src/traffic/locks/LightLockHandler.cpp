#include "traffic/locks/LightLockHandler.h"

#include "fx/vfx/VfxManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "traffic/common/ShakeFromRest.h"

namespace {
constexpr float kKeyEnterDuration = 0.5f;
constexpr float kKeyPushDuration = 0.25f;
constexpr float kKeyTurnDuration = 0.15f;
constexpr float kShackleDuration = 0.25f;
constexpr float kShrinkDuration = 0.2f;

// An authored pose point, or the key's own value when the point is missing (the chain still runs).
gw::Vector3 LocalPositionOr(const gw::Ref<gw::Transform>& point, const gw::Transform& key) {
  return point ? point->localPosition() : key.localPosition();
}
gw::Vector3 LocalEulerOr(const gw::Ref<gw::Transform>& point, const gw::Transform& key) {
  return point ? point->localEulerAngles() : key.localEulerAngles();
}
}  // namespace

void LightLockHandler::Fields(gw::FieldList<LightLockHandler>& f) {
  f.inject("vfxManager", &LightLockHandler::vfxManager);
  f.field("lockUpPart", &LightLockHandler::lockUpPart);
  f.field("partUnlockPosTarget", &LightLockHandler::partUnlockPosTarget);
  f.field("keyEnterTr", &LightLockHandler::keyEnterTr);
  f.field("keyInsideTr", &LightLockHandler::keyInsideTr);
  f.field("keyRotateTr", &LightLockHandler::keyRotateTr);
  f.field("initRot", &LightLockHandler::initRot);
}

void LightLockHandler::Awake() {
  initRot = transform().localEulerAngles();
}

void LightLockHandler::LockInteractAnim() {
  ShakeFromRest(transform(), initRot, {kShakeDuration, kShakeStrength, kShakeVibrato, kShakeSettleDuration});
}

// ---- unlock chain: each step starts when the previous one's tween completes ----

void LightLockHandler::UnlockAnim(gw::Transform& key) {
  gw::Transform& keyhole = transform().childCount() > 0 ? transform().GetChild(0) : transform();
  key.SetParent(&keyhole, true);
  gw::DOScale(key, keyEnterTr ? keyEnterTr->localScale() : key.localScale(), kKeyEnterDuration);
  gw::DOLocalRotate(key, LocalEulerOr(keyEnterTr, key), kKeyEnterDuration);
  gw::DOLocalMove(key, LocalPositionOr(keyEnterTr, key), kKeyEnterDuration).OnComplete([self = Self(), &key] {
    if (self) self->PushKeyIn(key);
  });
}

void LightLockHandler::PushKeyIn(gw::Transform& key) {
  gw::DOLocalMove(key, LocalPositionOr(keyInsideTr, key), kKeyPushDuration).OnComplete([self = Self(), &key] {
    if (self) self->TurnKey(key);
  });
}

void LightLockHandler::TurnKey(gw::Transform& key) {
  gw::DOLocalRotate(key, LocalEulerOr(keyRotateTr, key), kKeyTurnDuration).OnComplete([self = Self()] {
    if (self) self->OpenShackle();
  });
}

void LightLockHandler::OpenShackle() {
  if (!lockUpPart) {
    ShrinkAway();
    return;
  }
  const gw::Vector3 open =
      partUnlockPosTarget ? partUnlockPosTarget->localPosition() : lockUpPart->localPosition();
  gw::DOLocalMove(*lockUpPart, open, kShackleDuration).SetEase(gw::Ease::OutBack).OnComplete([self = Self()] {
    if (self) self->ShrinkAway();
  });
}

void LightLockHandler::ShrinkAway() {
  gw::DOScale(transform(), 0.f, kShrinkDuration).SetEase(gw::Ease::InBack).OnComplete([self = Self()] {
    if (self) self->Disappear();
  });
}

void LightLockHandler::Disappear() {
  if (vfxManager) vfxManager->PlayVfx(VfxType::PadLockDisAppear, transform().position());
  gw::Destroy(gameObject());
}
