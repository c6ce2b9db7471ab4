/*
 * Checks which colliders a trigger zone reports and what its enter event can set going. The
 * visitors are kinematic boxes moved by writing their transforms, and the engine has to be stepped
 * after a move before the zone's reaction is checked. One test records the events as text and
 * compares the whole list; the other wires the enter event to a patrol and checks where the walker
 * ends up.
 */
#include <gmock/gmock.h>

#include <optional>

#include "traffic/interaction/InteractiveTrigger.h"
#include "traffic/support/LaneFixture.h"

namespace TrafficTests {
namespace {

// A zone on the road that starts a single-trip patrol when a car drives in.
class TriggerZoneTest : public LaneFixture {
 protected:
  gw::GameObject& Visitor(const char* name, const char* tag, gw::Vector3 position) {
    gw::GameObject& visitor = Make(name, position);
    visitor.SetTag(tag);
    AddBox(visitor, {0.5f, 0.5f, 0.5f}, false);
    auto& body = visitor.AddComponent<gw::Rigidbody>();
    body.isKinematic = true;
    return visitor;
  }
  void Record(SceneObjectEvent& event, const char* what) {
    // The lambda keeps the pointer, not a copy of the text, so `what` must outlive the event; the
    // callers pass string literals.
    event.AddListener(
        [this, what](gw::GameObject& who) { seen.push_back(std::string(what) + " " + who.name()); });
  }

  std::vector<std::string> seen;
};

TEST_F(TriggerZoneTest, OnlyCollidersWithTheExactTagAreReported) {
  InteractiveTrigger* zone = nullptr;
  gw::GameObject* car = nullptr;
  gw::GameObject* walker = nullptr;
  BuildLevel([&] {
    gw::GameObject& object = Make("Zone", gw::Vector3::zero());
    AddBox(object, {2.f, 1.f, 2.f});
    zone = &object.AddComponent<InteractiveTrigger>();
    zone->targetTag = "Vehicle";
    Record(zone->triggerEnter, "enter");
    Record(zone->triggerStay, "stay");
    Record(zone->triggerExit, "exit");
    car = &Visitor("Car", "Vehicle", {0.f, 0.f, 10.f});
    walker = &Visitor("Walker", "vehicle", {0.f, 0.f, -10.f});
  });
  // Both visitors jump to the same spots, so the tag's case decides who is reported. Two steps
  // inside give enter, then stay; one step outside gives exit. ElementsAre matches the whole list,
  // so an event from the walker fails it too.
  for (gw::GameObject* visitor : {car, walker}) visitor->transform().SetPosition(gw::Vector3::zero());
  engine.Run(2, 0.02f);
  for (gw::GameObject* visitor : {car, walker}) visitor->transform().SetPosition({0.f, 0.f, 10.f});
  engine.Run(1, 0.02f);
  EXPECT_THAT(seen, ::testing::ElementsAre("enter Car", "stay Car", "exit Car"));
}

TEST_F(TriggerZoneTest, AZoneCanStartAPatrolAndAnEmptyExternalTriggerDoesNothing) {
  Pedestrian* walker = nullptr;
  // Filled inside BuildLevel but read after it. The zone is given a pointer to built->patrol, so
  // this must be filled before that wiring and then stay put.
  std::optional<Pedestrian> built;
  InteractiveTrigger* zone = nullptr;
  InteractionExternalTrigger* silent = nullptr;
  BuildLevel([&] {
    built.emplace(MakePedestrian({0.f, 0.f, 5.f}, {3.f, 0.f, 5.f}, false));
    gw::GameObject& object = Make("Zone", gw::Vector3::zero());
    AddBox(object, {2.f, 1.f, 2.f});
    zone = &object.AddComponent<InteractiveTrigger>();
    zone->targetTag = "Vehicle";
    zone->triggerEnter.calls.push_back({&built->patrol, "StartMovement"});
    silent = &object.AddComponent<InteractionExternalTrigger>();
  });
  walker = &*built;
  silent->TriggerFunc();
  gw::GameObject& car = Visitor("Car", "Vehicle", {0.f, 0.f, 10.f});
  Run(1);
  car.transform().SetPosition(gw::Vector3::zero());
  RunSeconds(1.f);
  EXPECT_NEAR(walker->person.walkingPersonContainer->position().x, 3.f, 0.01f);
}

}  // namespace
}  // namespace TrafficTests
