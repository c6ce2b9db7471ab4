// A small traffic level built in code for the traffic tests: the play scene's services (vehicle registry,
// play counters, sound, haptics, effects with a crash and an out-of-screen template, an idle game manager
// whose state a test may set), a top-down main camera, and helpers that make car areas, cars laid out
// like the car template, traffic lights with their stop barrier, and road obstacles. Everything a test
// builds inside BuildLevel wakes together afterwards with its injected fields filled, as a level's
// content does when it is instantiated. Fixed frame time and seed; headless.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "flow/game/GameManager.h"
#include "flow/play/PlayManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/sound/SoundManager.h"
#include "fx/vfx/VfxManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Debug.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "services/remote/RemoteConfigData.h"
#include "support/LevelFixture.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/detection/ColliderDetector.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/movement/DummyMovementController.h"
#include "traffic/movement/VehicleManager.h"
#include "traffic/movement/VehicleMovementController.h"

namespace TrafficTests {

struct CarLook {
  ColorType color = ColorType::Blue;
  VehicleType type = VehicleType::Car;
  float speed = 3.f;
};

// Car template measures: a 0.9-long body, the front detector's thin volume just ahead of it, so cars
// queued 1.25 apart do not see each other.
inline constexpr gw::Vector3 kCarBodySize{0.8f, 0.5f, 0.9f};
inline constexpr float kDetectorOffset = 0.45f;
inline constexpr gw::Vector3 kDetectorSize{0.5f, 0.4f, 0.2f};
// "Ignore Raycast": the template keeps the dummy and the front detector out of taps and look-ahead rays.
inline constexpr int kHiddenFromRaysLayer = 2;

class TrafficFixture : public gw::testing::LevelFixture {
 protected:
  TrafficFixture() {
    gw::Random::InitState(11);
    gw::Haptics::Clear();
    {
      gw::LogCapture quiet;  // the remote records report their keys
      SetFatalAccidents(false);
    }
    camera = &Make("MainCamera", {0.f, 30.f, 0.f}).AddComponent<gw::Camera>();
    camera->gameObject().SetTag("MainCamera");
    camera->transform().SetEulerAngles({90.f, 0.f, 0.f});
    camera->orthographic = true;
    camera->orthographicSize = 10.f;

    vehicles = &Service<VehicleManager>("VehicleManager");
    play = &Service<PlayManager>("PlayManager");
    sound = &Service<SoundManager>("SoundManager");
    haptics = &Service<HapticManager>("HapticManager");
    vfx = &Service<VfxManager>("VfxManager");
    // Kept asleep: the cars only read its state, which a test may set to GameOver.
    gw::GameObject& referee = gw::GameObject::Create("GameManager");
    referee.SetActive(false);
    game = &referee.AddComponent<GameManager>();
    container.BindInstance(*game);

    vfx->carCrashVfxPrefab = &EffectTemplate("CrashFx");
    vfx->outOfScreenGoldPrefab = &EffectTemplate("GoldFx");

    EventManager::SetWin.Add(*this, &TrafficFixture::NoteWin);
    EventManager::SetLose.Add(*this, &TrafficFixture::NoteLose);
  }

  ~TrafficFixture() override {
    EventManager::SetWin.Remove(*this, &TrafficFixture::NoteWin);
    EventManager::SetLose.Remove(*this, &TrafficFixture::NoteLose);
    SetFatalAccidents(false);
  }

  static void SetFatalAccidents(bool on) {
    RemoteConfigData::I().carAccidentConfig.value.isFailEnabledOnCarAccident = on;
  }

  static gw::Transform& MakePoint(std::string name, gw::Vector3 position) {
    return Make(std::move(name), position).transform();
  }

  static gw::BoxCollider& AddBox(gw::GameObject& object, gw::Vector3 size, bool trigger = true,
                                 gw::Vector3 center = gw::Vector3::zero()) {
    auto& box = object.AddComponent<gw::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    box.center = center;
    return box;
  }

  // A lane at `position` whose cars face +z turned by `yaw` degrees, with its path targets in world space.
  CarAreaController& MakeArea(std::string name, gw::Vector3 position, float yaw,
                              const std::vector<gw::Vector3>& targetPositions) {
    gw::GameObject& object = Make(name, position);
    object.transform().SetEulerAngles({0.f, yaw, 0.f});
    auto& area = object.AddComponent<CarAreaController>();
    for (size_t i = 0; i < targetPositions.size(); ++i) {
      area.targets.emplace_back(MakePoint(name + "Target" + std::to_string(i), targetPositions[i]));
    }
    return area;
  }

  // A car under `area` at `localPosition`, laid out as the car template is.
  CarController& MakeCar(CarAreaController& area, gw::Vector3 localPosition, CarLook look = {}) {
    gw::GameObject& object = Make("Car" + std::to_string(++carCount_), localPosition, &area.transform());
    object.SetTag(ColliderDetector::kVehicleTag);
    AddBox(object, kCarBodySize);
    auto& follower = object.AddComponent<gw::PathFollower>();
    follower.speed = look.speed;
    object.AddComponent<VehicleMovementController>();
    auto& car = object.AddComponent<CarController>();
    car.colorType = look.color;
    car.vehicleType = look.type;

    gw::Transform& arrows = Make("Arrows", {0.f, 0.6f, 0.f}, &object.transform()).transform();
    for (int i = 0; i < kPathIndicatorDirectionCount; ++i) {
      gw::GameObject& arrow = Make("Arrow" + std::to_string(i), gw::Vector3::zero(), &arrows);
      arrow.AddComponent<gw::SpriteRenderer>();
      car.initPathDirIndicators.emplace_back(arrow);
    }
    Make("Sedan_CarModel", gw::Vector3::zero(), &object.transform());

    gw::GameObject& dummy = Make("Dummy", gw::Vector3::zero(), &object.transform());
    dummy.SetLayer(kHiddenFromRaysLayer);
    AddBox(dummy, kCarBodySize);
    dummy.AddComponent<gw::PathFollower>().speed = look.speed;
    dummy.AddComponent<DummyMovementController>();
    car.dummyCar = &dummy.transform();

    gw::GameObject& detector = Make("FrontDetector", {0.f, 0.f, kDetectorOffset}, &object.transform());
    detector.SetLayer(kHiddenFromRaysLayer);
    AddBox(detector, kDetectorSize, true, {0.f, 0.f, kDetectorSize.z * 0.5f});
    detector.AddComponent<ColliderDetector>();

    gw::GameObject& bubble = Make("EmojiBubble", {0.f, 1.f, 0.f}, &object.transform());
    car.emojiCanvasGroup = &bubble.AddComponent<gw::CanvasGroup>();
    car.emojiCanvasGroup->alpha = 0.f;
    for (auto* list : {&car.happyEmojis, &car.sadEmojis}) {
      for (int i = 0; i < 2; ++i) {
        gw::GameObject& picture =
            Make(list == &car.happyEmojis ? "Happy" : "Sad", gw::Vector3::zero(), &bubble.transform());
        picture.SetActive(false);
        list->emplace_back(picture);
      }
    }

    gw::GameObject& smoke = Make("Smoke", {0.f, 0.2f, -0.5f}, &object.transform());
    car.smokeParticleList.emplace_back(&smoke.AddComponent<gw::ParticleSystem>());
    gw::GameObject& brakes = Make("BrakeLights", {0.f, 0.2f, -0.45f}, &object.transform());
    brakes.SetTag(CarController::kStopLightTag);
    brakes.AddComponent<gw::ParticleSystem>();

    car.crashVfxRefTr = &Make("CrashMarker", {0.f, 0.3f, 0.45f}, &object.transform()).transform();
    car.goldVfxRefTr = &Make("GoldMarker", {0.f, 0.5f, 0.f}, &object.transform()).transform();
    return car;
  }

  // A red light whose stop barrier stands across the road at `barrier` (facing `yaw`); the light's own tap
  // collider stands beside the road; a car queued with its centre at `queuePoint` counts as waiting here.
  TrafficLightController& MakeLight(std::string name, gw::Vector3 barrier, float yaw, gw::Vector3 queuePoint,
                                    CarAreaController* target = nullptr) {
    gw::GameObject& object = Make(name, barrier);
    object.transform().SetEulerAngles({0.f, yaw, 0.f});
    auto& light = object.AddComponent<TrafficLightController>();
    AddBox(object, {0.5f, 2.f, 0.5f}, true, {2.f, 0.f, 0.f});
    light.blockArm = &Make("Arm", {1.5f, 1.f, 0.f}, &object.transform()).transform();
    gw::GameObject& stop = Make("StopBarrier", gw::Vector3::zero(), &object.transform());
    stop.SetTag(ColliderDetector::kRoadObstacleTag);
    light.stopCheckCollider = &AddBox(stop, {2.f, 1.f, 0.2f});
    gw::GameObject& check = Make("DistanceCheck", gw::Vector3::zero());
    check.transform().SetParent(&object.transform(), false);
    check.transform().SetPosition(queuePoint);
    light.distanceCheckRef = &check.transform();
    light.targetCarAreaController = target;
    if (target) target->isHaveLight = true;
    return light;
  }

  // Something standing on the road that loses the level when a car drives into it.
  gw::GameObject& MakeObstacle(std::string name, gw::Vector3 position) {
    gw::GameObject& object = Make(std::move(name), position);
    object.SetTag(ColliderDetector::kRoadObstacleTag);
    AddBox(object, {0.6f, 1.f, 0.6f});
    return object;
  }

  // Objects of the scene whose name starts with `prefix` (effect copies are named "<template>(Clone)").
  static std::vector<gw::GameObject*> ObjectsNamed(const std::string& prefix) {
    std::vector<gw::GameObject*> found;
    gw::World::Current().ForEachObject([&](gw::GameObject& object) {
      if (object.name().rfind(prefix, 0) == 0) found.push_back(&object);
    });
    return found;
  }

  gw::Camera* camera = nullptr;
  VehicleManager* vehicles = nullptr;
  PlayManager* play = nullptr;
  GameManager* game = nullptr;
  SoundManager* sound = nullptr;
  HapticManager* haptics = nullptr;
  VfxManager* vfx = nullptr;
  int wins = 0;
  int loses = 0;

 private:
  static gw::GameObject& EffectTemplate(const char* name) {
    gw::GameObject& effect = Make(name, {0.f, -50.f, 0.f});
    return effect;
  }

  void NoteWin() { ++wins; }
  void NoteLose() { ++loses; }

  int carCount_ = 0;
};

}  // namespace TrafficTests
