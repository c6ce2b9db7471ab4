// The base of the fixtures that build a level in code: an engine with a fixed frame time and seed, the
// scene's injection container with its services bound by type, and the helpers every such test uses to
// place objects, wake a built level together (its injected fields filled, as a level's content is when
// it is instantiated) and run frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/di/DiContainer.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace gw::testing {

class LevelFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // Objects made inside `build` wake together once it returns, with their injected fields filled.
  template <typename Build>
  void BuildLevel(Build&& build) {
    {
      World::AwakeBarrier barrier(engine.world());
      build();
      for (GameObject* root : engine.world().activeScene().GetRootGameObjects()) {
        for (auto& problem : container.InjectTree(*root)) injectionProblems.push_back(std::move(problem));
      }
    }
    Run(1);
  }

  void Run(int frames) { engine.Run(frames, kFrame); }
  void RunSeconds(float seconds) { engine.RunSeconds(seconds, kFrame); }

  static GameObject& Make(std::string name, Vector3 position, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(std::move(name));
    if (parent) object.transform().SetParent(parent, false);
    object.transform().SetLocalPosition(position);
    return object;
  }

  static Vector3 Flat(Vector3 v) { return {v.x, 0.f, v.z}; }

  // A scene service on its own object, bound in the container by its type.
  template <typename T>
  T& Service(const char* objectName) {
    T& service = GameObject::Create(objectName).AddComponent<T>();
    container.BindInstance(service);
    return service;
  }

  Engine engine{7};
  DiContainer container;
  std::vector<std::string> injectionProblems;
};

}  // namespace gw::testing
