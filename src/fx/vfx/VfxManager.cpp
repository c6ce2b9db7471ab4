/*
 * Turns an effect type into a copy of its template at a given place. Target has its own path,
 * since its one marker is tracked in targetVfxGO; the other types go through Spawn, which asks
 * Replay to restart a finished copy from that type's pool and instantiates when none is free. A
 * pooled copy counts as free when it is inactive, so code that switches one off early also offers
 * it for reuse.
 */
#include "fx/vfx/VfxManager.h"

#include <stdexcept>
#include <string>

#include "platform/log/Debug.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {
// Marked noreturn so that TemplateFor may end in this call without returning a reference.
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
  if (vfxType != VfxType::Target) return &Spawn(vfxType, *prefab, position, rot);
  gw::GameObject& copy = gw::Instantiate(*prefab, position, rot);
  // A marker hidden by StopVfx is still held here, so it too is destroyed and replaced instead of
  // being shown again.
  if (targetVfxGO) gw::Destroy(*targetVfxGO);
  targetVfxGO = &copy;
  return &copy;
}

gw::GameObject& VfxManager::Spawn(VfxType vfxType, const gw::GameObject& prefab, gw::Vector3 position,
                                  gw::Quaternion rot) {
  // The index is in range because PlayVfx calls TemplateFor first, which throws for a value that
  // is no enumerator.
  std::vector<PooledEffect>& pool = pools_[static_cast<size_t>(vfxType)];
  // Copies destroyed with their scene (or by anyone else) are gone from the pool.
  std::erase_if(pool, [](const PooledEffect& effect) { return !effect.copy; });
  // The first free copy wins: with three copies of which only the second is inactive, the second
  // is replayed; with all three active, a fourth is made below.
  for (PooledEffect& effect : pool) {
    if (Replay(effect, prefab, position, rot)) return *effect.copy;
  }
  gw::GameObject& copy = gw::Instantiate(prefab, position, rot);
  auto* root = copy.GetComponent<gw::ParticleSystem>();
  // An effect that does not end itself stays a one-off copy: nothing would tell when it is free again.
  if (!root || root->stopAction != gw::ParticleStopAction::Destroy) return copy;
  // Changed on the copy, not on the template: the copy now goes inactive at its end instead of
  // being destroyed, which is the state Replay looks for.
  root->stopAction = gw::ParticleStopAction::Disable;
  PooledEffect& effect = pool.emplace_back();
  effect.copy = &copy;
  // Collected once, so a replay can reseed the systems without searching the copy again.
  for (gw::ParticleSystem* system : copy.GetComponentsInChildren<gw::ParticleSystem>(true))
    effect.systems.emplace_back(system);
  return copy;
}

// A finished copy (its root's stop action turned it off) plays again from the start, drawing its random
// seeds as a new copy would, so the game's random sequence and the effect's look stay those of a copy.
bool VfxManager::Replay(PooledEffect& effect, const gw::GameObject& prefab, gw::Vector3 position,
                        gw::Quaternion rot) {
  gw::GameObject& copy = *effect.copy;
  if (copy.activeSelf()) return false;
  for (const gw::Ref<gw::ParticleSystem>& system : effect.systems) {
    if (system) system->ReseedOnNextPlay();
  }
  // Undoes what may have happened to the copy since its last run: it leaves any parent first, then
  // takes the new pose and the template's scale, as a new copy would have.
  copy.transform().SetParent(nullptr, false);
  copy.transform().SetPositionAndRotation(position, rot);
  copy.transform().SetLocalScale(prefab.transform().localScale());
  // Activation comes last, so the effect starts with its seeds and placement already set.
  copy.SetActive(true);
  return true;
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

// Returns a reference to the member itself, which may be an empty Ref; PlayVfx tests for that. A
// new effect type needs a case here, and kVfxTypeCount must still cover its value.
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
