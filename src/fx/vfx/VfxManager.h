// The play scene's effect spawner: copies an effect's authored template where it is needed and leaves the
// copy to play and end itself. Copies of effects that end themselves (their root particle system removes
// the object when done) are kept once finished and played again, so an effect spawned again and again
// (the gold of every car that leaves the screen) allocates nothing once enough copies exist. It keeps
// the single target marker of the grid-parking mode, and the base waiting time after which idle convoys
// get angry.
#pragma once

#include <array>
#include <vector>

#include "fx/vfx/VfxType.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
class ParticleSystem;
}  // namespace gw

class VfxManager : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;

  gw::Ref<gw::GameObject> confettiVfxPrefab;
  gw::Ref<gw::GameObject> targetVfxPrefab;
  gw::Ref<gw::GameObject> placedVfxPrefab;
  gw::Ref<gw::GameObject> padLockDisappearVfxPrefab;
  gw::Ref<gw::GameObject> carCrashVfxPrefab;
  gw::Ref<gw::GameObject> outOfScreenGoldPrefab;
  gw::Ref<gw::GameObject> targetVfxGO;  // the target marker now shown
  float waitTimeToAnger = 5.f;          // seconds; the car area adds its own random part

  static void Fields(gw::FieldList<VfxManager>& f);

  // A copy of the type's template at `position` (and `rot`), or a finished copy played again there. A new
  // target marker replaces the previous one. A type outside VfxType is a std::out_of_range naming "vfxType";
  // a template that is not set is a warning and spawns nothing (null).
  void PlayVfx(VfxType vfxType, gw::Vector3 position);
  gw::GameObject* PlayVfx(VfxType vfxType, gw::Vector3 position, gw::Quaternion rot);
  // Confetti: nothing; Target: hides the marker; any other type is a std::out_of_range naming "vfxType".
  void StopVfx(VfxType vfxType);

 private:
  // A copy that ends itself by going inactive, and its particle systems (reseeded on each replay).
  struct PooledEffect {
    gw::Ref<gw::GameObject> copy;
    std::vector<gw::Ref<gw::ParticleSystem>> systems;
  };
  static constexpr size_t kVfxTypeCount = static_cast<size_t>(VfxType::OutOfScreenGold) + 1;

  const gw::Ref<gw::GameObject>& TemplateFor(VfxType vfxType) const;
  gw::GameObject& Spawn(VfxType vfxType, const gw::GameObject& prefab, gw::Vector3 position,
                        gw::Quaternion rot);
  static bool Replay(PooledEffect& effect, const gw::GameObject& prefab, gw::Vector3 position,
                     gw::Quaternion rot);

  std::array<std::vector<PooledEffect>, kVfxTypeCount> pools_;
};
