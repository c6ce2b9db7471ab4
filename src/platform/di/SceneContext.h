// The injection context of the loaded scene. On every scene load, before any object of the scene wakes,
// every scene service (a behaviour type declaring `static constexpr bool kSceneService = true`) is bound
// by its type, then every injected field of the scene is filled. A field whose type has no binding is a
// set-up error, reported as an error line naming the class and the field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/scene/World.h"

namespace gw {

class SceneContext {
 public:
  // `project` holds application-wide bindings (data assets); it must outlive this context.
  SceneContext(World& world, const DiContainer& project);
  ~SceneContext();
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  // The container of the scene loaded last.
  DiContainer& container() { return *container_; }
  const std::vector<std::string>& lastProblems() const { return problems_; }

  // Binds and injects a scene built by hand (tests, tools); scene loads do this by themselves.
  void Install(Scene& scene);

 private:
  World& world_;
  const DiContainer& project_;
  std::unique_ptr<DiContainer> container_;
  std::vector<std::string> problems_;
  int listenerId_;
};

}  // namespace gw
