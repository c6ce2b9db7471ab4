/*
 * Rebuilds the injection container whenever the world reports a populated scene, binding services
 * first and filling fields afterwards.
 */
#include "platform/di/SceneContext.h"

#include "platform/log/Debug.h"

namespace gw {

SceneContext::SceneContext(World& world, const DiContainer& project)
    : world_(world),
      project_(project),
      container_(std::make_unique<DiContainer>(&project)),
      listenerId_(world_.AddScenePopulatedListener([this](Scene& scene) { Install(scene); })) {}

SceneContext::~SceneContext() {
  world_.RemoveScenePopulatedListener(listenerId_);
}

void SceneContext::Install(Scene& scene) {
  // The previous container is destroyed here, so references obtained earlier from container()
  // become invalid.
  container_ = std::make_unique<DiContainer>(&project_);
  problems_.clear();
  for (GameObject* root : scene.GetRootGameObjects()) {
    for (Component* component : root->GetComponentsInChildren<Component>(true)) {
      if (!component->type().sceneService) continue;
      // typeid of the dereferenced component gives its dynamic type, so a service is not found
      // through a base class.
      container_->BindInstance(typeid(*component), *component);
    }
  }
  // A separate pass lets an early root receive a service that sits under a later one.
  for (GameObject* root : scene.GetRootGameObjects()) {
    for (auto& problem : container_->InjectTree(*root)) problems_.push_back(std::move(problem));
  }
  for (const auto& problem : problems_) Debug::LogError(problem);
}

}  // namespace gw
