/*
 * Checks the dummy that goes ahead of a car to tell whether its way is clear. Two things feed that
 * answer: the hit list, filled by trigger contacts, and the walk along the car's targets, which
 * starts with SetTargets and needs no movement of the car. The contacts are handed in by direct
 * calls, the walk by running frames.
 */
#include "platform/log/Debug.h"
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

class DummyCarTest : public TrafficFixture {};

// The look-ahead dummy records each vehicle of another convoy once, and nothing of its own car, its own
// convoy, or anything not tagged "Vehicle".
TEST_F(DummyCarTest, TheHitListKeepsOnlyOtherConvoysVehiclesOnce) {
  CarController* self = nullptr;
  CarController* sameConvoy = nullptr;
  CarController* otherConvoy = nullptr;
  gw::GameObject* untagged = nullptr;
  BuildLevel([&] {
    CarAreaController& lane = MakeArea("Lane", gw::Vector3::zero(), 0.f, {});
    self = &MakeCar(lane, gw::Vector3::zero());
    sameConvoy = &MakeCar(lane, {0.f, 0.f, -1.25f});
    CarAreaController& other = MakeArea("OtherLane", {5.f, 0.f, 0.f}, 0.f, {});
    otherConvoy = &MakeCar(other, gw::Vector3::zero());
    untagged = &Make("Kerb", {10.f, 0.f, 0.f});
    AddBox(*untagged, {1.f, 1.f, 1.f});
  });
  auto* dummy = self->dummyCar->gameObject().GetComponent<DummyMovementController>();
  ASSERT_NE(dummy, nullptr);
  dummy->hitList.clear();  // whatever the first frame's overlaps left there

  struct Case {
    const char* what;
    gw::Collider* collider;
    size_t expectedSize;
  };
  const Case cases[] = {
      {"own car", self->GetComponent<gw::Collider>(), 0},
      {"own car's detector", self->GetComponentInChildren<ColliderDetector>()->GetComponent<gw::Collider>(),
       0},
      {"car of the same convoy", sameConvoy->GetComponent<gw::Collider>(), 0},
      {"untagged object", untagged->GetComponent<gw::Collider>(), 0},
      {"car of another convoy", otherConvoy->GetComponent<gw::Collider>(), 1},
      {"the same car again", otherConvoy->GetComponent<gw::Collider>(), 1},
  };
  // The list is not cleared between cases, so each size is a running total and the order matters:
  // the refused colliders come first and must leave it at 0, then the other car takes it to 1 and
  // its repeat keeps it there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.collider, nullptr);
    dummy->OnTriggerEnter(*c.collider);
    EXPECT_EQ(dummy->hitList.size(), c.expectedSize);
  }
  EXPECT_EQ(dummy->hitList.front().get(), &otherConvoy->transform());
  EXPECT_FALSE(self->CanReachDestination()) << "a met vehicle blocks the look-ahead";
}

TEST_F(DummyCarTest, TheDummyWalksItsTargetsAndNeverRewinds) {
  CarController* car = nullptr;
  BuildLevel([&] {
    CarAreaController& lane = MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 2.f}, {2.f, 0.f, 2.f}});
    car = &MakeCar(lane, gw::Vector3::zero());
    car->SetTargets(lane.targets);
  });
  auto* dummy = car->dummyCar->gameObject().GetComponent<DummyMovementController>();
  EXPECT_TRUE(dummy->aiPath->canMove) << "the dummy moves as soon as it has a destination";
  EXPECT_TRUE(car->CanReachDestination());
  // The index counts the targets handed out, not the one being driven to: 1 once the first of the
  // two is set, 2 once the second is.
  EXPECT_EQ(dummy->targetIndex, 1);
  RunSeconds(3.f);
  EXPECT_EQ(dummy->targetIndex, 2);
  EXPECT_LT(gw::Vector3::Distance(Flat(dummy->transform().position()), {2.f, 0.f, 2.f}), 0.25f);
  EXPECT_TRUE(car->transform().position() == gw::Vector3::zero()) << "the car itself stays put";
  // Reports one arrival more than there are targets; the index must stay at 2, the size of the
  // list, and not run past it or return to 0.
  dummy->DestinationReached();
  EXPECT_EQ(dummy->targetIndex, 2) << "past the end nothing is handed out";
}

TEST_F(DummyCarTest, ADummyWithoutFollowerWarns) {
  DummyMovementController* dummy = nullptr;
  // Made bare, without the follower a car's dummy has, so Move must warn and return before it uses
  // one.
  BuildLevel([&] { dummy = &Make("Dummy", gw::Vector3::zero()).AddComponent<DummyMovementController>(); });
  gw::LogCapture log;
  dummy->Move({});
  EXPECT_TRUE(log.Contains("There is no aiPath assigned !", gw::LogType::Warning));
}

}  // namespace
}  // namespace TrafficTests
