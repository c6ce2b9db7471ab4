// Shared helpers of the physics tests: an engine stepped one fixed step per frame, objects with colliders
// in one call, and a behaviour that writes every trigger callback it gets into a shared log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace gw {

// Lines such as "2 enter a<-b": fixed step, callback, receiver's object, other collider's object.
class TriggerLog : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

  std::vector<std::string>* lines = nullptr;

 private:
  void Note(const char* what, Collider& other) {
    const int step = static_cast<int>(Time::fixedTime() / Time::fixedDeltaTime() + 0.5f);
    lines->push_back(std::to_string(step) + " " + what + " " + name() + "<-" + other.name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // One fixed step per frame keeps step numbers and frame numbers the same.
  static constexpr float kStep = 0.02f;

  void Steps(int count) { engine.Run(count, kStep); }

  GameObject& Object(const std::string& name, Vector3 position = Vector3::zero()) {
    GameObject& go = engine.world().CreateObject(name);
    go.transform().SetPosition(position);
    return go;
  }
  BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(),
                   bool trigger = false) {
    auto& box = Object(name, position).AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  SphereCollider& Sphere(const std::string& name, Vector3 position, float radius, bool trigger = false) {
    auto& sphere = Object(name, position).AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
  }
  TriggerLog& Log(GameObject& go) {
    auto& log = go.AddComponent<TriggerLog>();
    log.lines = &lines;
    return log;
  }
  std::vector<std::string> TakeLines() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
  }

  std::vector<std::string> lines;  // before the engine: teardown may still log
  Engine engine;
  PhysicsWorld& physics = engine.physics();
};

}  // namespace gw
