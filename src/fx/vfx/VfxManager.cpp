#include "fx/vfx/VfxManager.h"

#include <stdexcept>
#include <string>

#include "platform/log/Debug.h"
#include "platform/scene/World.h"

namespace {
[[noreturn]] void RejectType(VfxType vfxType) {
  throw std::out_of_range("vfxType: " + std::to_string(static_cast<int>(vfxType)) + " is not handled here");
}
}  // namespace

void VfxManager::Fields(gw::FieldList<VfxManager>& f) {
  f.field("confettiVfxPrefab", &VfxManager::confettiVfxPrefab);
  f.field("targetVfxPrefab", &VfxManager::targetVfxPrefab);
  f.field("placedVfxPrefab", &VfxManager::placedVfxPrefab);
  f.field("padLockDisappearVfxPrefab", &VfxManager::padLockDisappearVfxPrefab);
  f.field("carCrashVfxPrefab", &VfxManager::carCrashVfxPrefab);
  f.field("outOfScreenGoldPrefab", &VfxManager::outOfScreenGoldPrefab);
  f.field("targetVfxGO", &VfxManager::targetVfxGO);
  f.field("waitTimeToAnger", &VfxManager::waitTimeToAnger);
}

void VfxManager::PlayVfx(VfxType vfxType, gw::Vector3 position) {
  PlayVfx(vfxType, position, gw::Quaternion::identity());
}

gw::GameObject* VfxManager::PlayVfx(VfxType vfxType, gw::Vector3 position, gw::Quaternion rot) {
  const gw::Ref<gw::GameObject>& prefab = TemplateFor(vfxType);
  if (!prefab) {
    gw::Debug::LogWarning("VfxManager on '" + name() + "' has no template for effect " +
                          std::to_string(static_cast<int>(vfxType)));
    return nullptr;
  }
  gw::GameObject& copy = gw::Instantiate(*prefab, position, rot);
  if (vfxType == VfxType::Target) {
    if (targetVfxGO) gw::Destroy(*targetVfxGO);
    targetVfxGO = &copy;
  }
  return &copy;
}

void VfxManager::StopVfx(VfxType vfxType) {
  switch (vfxType) {
    case VfxType::Confetti:
      return;
    case VfxType::Target:
      if (targetVfxGO) targetVfxGO->SetActive(false);
      return;
    default:
      RejectType(vfxType);
  }
}

const gw::Ref<gw::GameObject>& VfxManager::TemplateFor(VfxType vfxType) const {
  switch (vfxType) {
    case VfxType::Confetti:
      return confettiVfxPrefab;
    case VfxType::Target:
      return targetVfxPrefab;
    case VfxType::Placed:
      return placedVfxPrefab;
    case VfxType::PadLockDisAppear:
      return padLockDisappearVfxPrefab;
    case VfxType::CarCrash:
      return carCrashVfxPrefab;
    case VfxType::OutOfScreenGold:
      return outOfScreenGoldPrefab;
  }
  RejectType(vfxType);
}
