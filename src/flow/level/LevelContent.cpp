/*
 * Builds level content in a fixed order: copy, inject, let the caller finish it, then wake.
 * Rescanning paths is a separate step for the caller to run afterwards, once the new content
 * exists.
 */
#include "flow/level/LevelContent.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/scene/World.h"

namespace LevelContent {

// Like DiContainer::InstantiatePrefab, but placed at the origin before anything of the copy wakes.
gw::GameObject& Instantiate(const gw::GameObject& levelTemplate, gw::DiContainer* diContainer,
                            const std::string& builder,
                            const std::function<void(gw::GameObject&)>& beforeWake) {
  gw::World& world = gw::World::Current();
  // Must stand before the copy is made; otherwise its objects could wake with their injected
  // fields still empty.
  gw::World::AwakeBarrier barrier(world);
  gw::GameObject& copy =
      world.Instantiate(levelTemplate, gw::Vector3::zero(), levelTemplate.transform().localRotation());
  if (diContainer) {
    // A field that cannot be filled is logged, and the build carries on with the rest.
    for (const std::string& problem : diContainer->InjectTree(copy)) gw::Debug::LogError(problem);
  } else {
    gw::Debug::LogWarning(builder + " has no injection container; the level is built without injection");
  }
  // Runs after injection, so the callback can rely on the injected fields.
  if (beforeWake) beforeWake(copy);
  barrier.Release();
  return copy;
}

void RescanPaths() {
  gw::NavGraphHolder* graphs = gw::NavGraphHolder::Active();
  if (!graphs) {
    gw::Debug::LogWarning("There is no path graph to rescan for the new level");
    return;
  }
  graphs->Scan();
}

}  // namespace LevelContent
