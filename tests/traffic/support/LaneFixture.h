// The traffic test level with what the lanes add to it: a move budget, lights dressed with their lamps
// and padlock, keys, pedestrians built from primitive limbs over a floor they can fall onto, patrols, and
// taps fed through the input and the UI event system as a player's finger would give them.
#pragma once

#include <string>
#include <vector>

#include "flow/data/Level.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/LayerNames.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/UiEventSystem.h"
#include "traffic/interaction/InteractionExternalTrigger.h"
#include "traffic/interaction/PlayerInteractionManager.h"
#include "traffic/locks/LightLockHandler.h"
#include "traffic/locks/LightUnlockKey.h"
#include "traffic/obstacles/OldPersonObstacle.h"
#include "traffic/obstacles/PatrolObject.h"
#include "traffic/obstacles/PedestrianWalkAnimator.h"
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {

// A pedestrian as its template lays it out; see MakePedestrian.
struct Pedestrian {
  OldPersonObstacle& person;
  PatrolObject& patrol;
  gw::GameObject& character;
  std::vector<gw::Rigidbody*> limbs;
};

class LaneFixture : public TrafficFixture {
 protected:
  LaneFixture() {
    gw::TextRasterizer::SetEnabled(false);
    engine.AddSystem(input);
    engine.AddSystem(ui);
  }
  ~LaneFixture() override {
    engine.RemoveSystem(ui);
    engine.RemoveSystem(input);
    gw::TextRasterizer::SetEnabled(true);
  }

  // Call after BuildLevel: the play counters read the level on their first frame.
  void SetMoveBudget(int moves) {
    level.moveCount = moves;
    play->levelData = &level;
    play->moveCount = moves;
  }

  // Green and red lamps on a head that shakes at refused taps, and (for a locked light) a padlock with its
  // keyhole, shackle and key poses.
  void DressLight(TrafficLightController& light, bool locked) {
    gw::Transform& root = light.transform();
    light.tapShakePart = &Make("Head", {1.5f, 2.2f, 0.f}, &root).transform();
    light.greenLightList.emplace_back(Make("GreenLamp", {1.5f, 2.f, 0.f}, &root));
    light.redLightList.emplace_back(Make("RedLamp", {1.5f, 2.4f, 0.f}, &root));
    light.isLocked = locked;
    if (!locked) return;
    gw::GameObject& padlock = Make("Padlock", {1.5f, 1.6f, 0.f}, &root);
    auto& handler = padlock.AddComponent<LightLockHandler>();
    gw::Transform& body = Make("Body", gw::Vector3::zero(), &padlock.transform()).transform();
    handler.lockUpPart = &Make("Shackle", {0.f, 0.2f, 0.f}, &padlock.transform()).transform();
    handler.partUnlockPosTarget = &Make("ShackleOpen", {0.f, 0.35f, 0.f}, &padlock.transform()).transform();
    handler.keyEnterTr = &Make("KeyEnter", {0.f, 0.f, -0.4f}, &body).transform();
    handler.keyInsideTr = &Make("KeyInside", {0.f, 0.f, -0.1f}, &body).transform();
    gw::Transform& turned = Make("KeyTurned", gw::Vector3::zero(), &body).transform();
    turned.SetLocalEulerAngles({0.f, 0.f, 90.f});
    handler.keyRotateTr = &turned;
    light.lockObject = &handler;
  }

  LightUnlockKey& MakeKey(TrafficLightController* light, gw::Vector3 position) {
    gw::GameObject& object = Make("Key", position);
    AddBox(object, {0.4f, 0.4f, 0.4f});
    auto& key = object.AddComponent<LightUnlockKey>();
    key.connectedLight = light;
    return key;
  }

  // A static floor the rag doll's limbs land on, just below the road's surface.
  static gw::GameObject& MakeFloor() {
    gw::GameObject& floor = Make("Floor", {0.f, -0.1f, 0.f});
    AddBox(floor, {40.f, 0.1f, 40.f}, false);
    return floor;
  }

  // A pedestrian walking between `begin` and `end` (world points on the road), facing the begin point so
  // that its first turn faces the end. Its walking character carries the road-obstacle collider and a
  // kinematic body; below it, every primitive limb has a trigger collider and a kinematic body that the
  // rag doll frees.
  static Pedestrian MakePedestrian(gw::Vector3 begin, gw::Vector3 end, bool loop = true) {
    gw::GameObject& root = Make("Pedestrian", gw::Vector3::zero());
    auto& person = root.AddComponent<OldPersonObstacle>();
    gw::Transform& walker = Make("Walker", begin, &root.transform()).transform();
    walker.LookAt(walker.position() + (begin - end));
    person.walkingPersonContainer = &walker;

    gw::GameObject& character = Make("Character", gw::Vector3::zero(), &walker);
    character.SetTag(ColliderDetector::kRoadObstacleTag);
    AddBox(character, {0.5f, 1.2f, 0.5f}, false, {0.f, 0.4f, 0.f});
    character.AddComponent<gw::Rigidbody>().isKinematic = true;
    auto& walk = character.AddComponent<PedestrianWalkAnimator>();
    person.walkingRiggedCharacter = &character;
    person.characterAnimator = &walk;

    std::vector<gw::Rigidbody*> limbs;
    for (const char* model : {"GrandmaModel", "GrandpaModel"}) {
      gw::Transform& look = Make(model, gw::Vector3::zero(), &character.transform()).transform();
      person.oldPersonObjectList.emplace_back(look.gameObject());
      auto limb = [&](const char* name, gw::PrimitiveMesh mesh, gw::Vector3 pivot, gw::Vector3 offset,
                      gw::Vector3 size) -> gw::Transform& {
        gw::Transform& joint = Make(std::string(name) + "Pivot", pivot, &look).transform();
        gw::GameObject& part = Make(name, offset, &joint);
        part.transform().SetLocalScale(size);
        part.AddComponent<gw::MeshRenderer>().mesh = mesh;
        person.allRagDollColliders.emplace_back(&AddBox(part, gw::Vector3::one(), true));
        auto& body = part.AddComponent<gw::Rigidbody>();
        body.isKinematic = true;
        limbs.push_back(&body);
        return joint;
      };
      limb("Torso", gw::PrimitiveMesh::Capsule, {0.f, 0.55f, 0.f}, gw::Vector3::zero(), {0.3f, 0.2f, 0.2f});
      limb("Head", gw::PrimitiveMesh::Sphere, {0.f, 0.85f, 0.f}, gw::Vector3::zero(), {0.2f, 0.2f, 0.2f});
      gw::Transform& legL = limb("LegL", gw::PrimitiveMesh::Capsule, {-0.08f, 0.35f, 0.f}, {0.f, -0.17f, 0.f},
                                 {0.1f, 0.17f, 0.1f});
      gw::Transform& legR = limb("LegR", gw::PrimitiveMesh::Capsule, {0.08f, 0.35f, 0.f}, {0.f, -0.17f, 0.f},
                                 {0.1f, 0.17f, 0.1f});
      gw::Transform& armL = limb("ArmL", gw::PrimitiveMesh::Capsule, {-0.2f, 0.7f, 0.f}, {0.f, -0.15f, 0.f},
                                 {0.08f, 0.15f, 0.08f});
      gw::Transform& armR = limb("ArmR", gw::PrimitiveMesh::Capsule, {0.2f, 0.7f, 0.f}, {0.f, -0.15f, 0.f},
                                 {0.08f, 0.15f, 0.08f});
      // Opposite pairs: a leg swings with the other side's arm.
      for (gw::Transform* joint : {&legL, &legR, &armR, &armL}) walk.swingingLimbs.emplace_back(joint);
    }

    gw::GameObject& patrolObject = Make("Patrol", gw::Vector3::zero(), &root.transform());
    auto& patrol = patrolObject.AddComponent<PatrolObject>();
    patrol.isPatrolLoopEnabled = loop;
    patrol.patrolObj = &walker;
    patrol.patrolBeginTr = &Make("PatrolBegin", begin, &root.transform()).transform();
    patrol.patrolEndTr = &Make("PatrolEnd", end, &root.transform()).transform();
    for (gw::Transform* marker : {patrol.patrolBeginTr.get(), patrol.patrolEndTr.get()}) {
      marker->gameObject().AddComponent<gw::MeshRenderer>().mesh =
          gw::PrimitiveMesh::Sphere;  // an editor marker
    }
    patrol.onMoveLoopStepCompleted.calls.push_back({&person, "RotatePersonOnPatrolStep"});
    return {person, patrol, character, limbs};
  }

  // Keeps a car's look-ahead twin out of taps and forward rays, as the car template does.
  static void HideDummyFromRays(CarController& car) {
    if (car.dummyCar) car.dummyCar->gameObject().SetLayer(kIgnoreRaycastLayer);
  }

  // The sound manager's source for refused taps; a test reads the device's plays for its clip.
  void HearRefusedTaps() {
    gw::AudioClipLibrary::Instance().Add(gw::AudioClip("Nope", 1, std::vector<int16_t>(800)));
    auto& source = Make("TapRefusedSound", gw::Vector3::zero()).AddComponent<gw::AudioSource>();
    source.clip = "Nope";
    sound->soundSourceList.push_back({SoundType::TapRefused, &source});
  }
  static int RefusedTapSounds() {
    int count = 0;
    for (const gw::AudioPlayRecord& play : gw::AudioDevice::Current().plays()) count += play.clip == "Nope";
    return count;
  }

  PlayerInteractionManager& MakeTapLoop() {
    return Make("PlayerInteraction", gw::Vector3::zero()).AddComponent<PlayerInteractionManager>();
  }

  // An overlay canvas with a button-sized image at the centre of the screen.
  static gw::GameObject& MakeCentreButton() {
    const int uiLayer = *gw::LayerNames::Find("UI");
    gw::GameObject& canvasObject = gw::GameObject::Create("Canvas");
    canvasObject.SetLayer(uiLayer);
    canvasObject.AddComponent<gw::RectTransform>();
    canvasObject.AddComponent<gw::Canvas>().referenceResolution = {1080.f, 1920.f};
    gw::GameObject& button = gw::GameObject::Create("Button");
    button.SetLayer(uiLayer);
    button.transform().SetParent(&canvasObject.transform(), false);
    auto& rect = button.AddComponent<gw::RectTransform>();
    rect.SetSizeDelta({300.f, 300.f});
    button.AddComponent<gw::Image>();
    return button;
  }

  // A tap on the world point as the player sees it: pressed on the next frame, released on the one after.
  void TapAt(gw::Vector3 worldPoint) {
    const gw::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    input.Tap({screen.x, screen.y});
    Run(2);
  }
  void TapScreenCentre() {
    input.Tap(
        {static_cast<float>(gw::Screen::width()) * 0.5f, static_cast<float>(gw::Screen::height()) * 0.5f});
    Run(2);
  }

  static constexpr int kIgnoreRaycastLayer = 2;

  Vellmark::LevelBuilder::Level level;
  gw::InputFeed input;
  gw::UiEventSystem ui{engine.world()};
};

}  // namespace TrafficTests
