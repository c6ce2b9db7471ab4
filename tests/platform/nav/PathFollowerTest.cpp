/*
 * Drives a path follower through simulated time and checks its planned path, its motion, its
 * heading and the arrivals it reports. A test builds a car, gives it a destination directly or
 * through a runner's target list, advances the engine, then compares positions and counters. The
 * runner sits on the same object as the follower and listens to it, so an arrival can hand out the
 * next target from within the callback. Speeds, distances and run times are chosen together, so
 * changing one usually means recalculating the others.
 */
#include <gmock/gmock.h>

#include "NavTestSupport.h"
#include "platform/log/Debug.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/PathFollowerListener.h"

namespace gw::testing {
namespace {

using ::testing::ElementsAre;

// Hands its follower one target after another, as a car does with its path targets, and notes what the
// follower reports.
class LegRunner : public Behaviour, public PathFollowerListener {
 public:
  // Shared by all runners, so that reports from several components land in one list and their
  // order can be compared. Null means nothing is recorded.
  static inline std::vector<std::string>* journal = nullptr;
  std::string label = "runner";
  std::vector<Vector3> targets;
  size_t next = 0;
  int ends = 0;
  int moves = 0;
  std::vector<Vector3> endPositions;

  // Needs a target left: the index is not checked here, and it advances before the follower gets
  // the destination.
  void Go() { GetComponent<PathFollower>()->SetDestination(targets[next++]); }

  void OnPathEndReached() override {
    ++ends;
    // The position is taken before Go() starts the next leg, so it is the place where this leg
    // ended.
    endPositions.push_back(transform().position());
    if (journal) journal->push_back(label + ".end");
    // With an empty target list the runner only counts, which lets a test set destinations itself.
    if (next < targets.size()) Go();
  }
  void OnFollowerMoved() override { ++moves; }
};

class PathFollowerTest : public NavTest {
 protected:
  PathFollowerTest() { LegRunner::journal = &journal; }
  // Clears the shared pointer before the journal member is destroyed, so no runner can write to a
  // dead list.
  ~PathFollowerTest() override { LegRunner::journal = nullptr; }

  PathFollower& Car(Vector3 position = Vector3()) {
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition(position);
    PathFollower& follower = car.AddComponent<PathFollower>();
    follower.speed = 5.f;
    // Points at the newest car's runner; a second call to Car() replaces it.
    runner = &car.AddComponent<LegRunner>();
    return follower;
  }
  Vector3 Position(const PathFollower& follower) const { return follower.transform().position(); }
  float Yaw(const PathFollower& follower) const { return follower.transform().eulerAngles().y; }

  std::vector<std::string> journal;
  LegRunner* runner = nullptr;
};

TEST_F(PathFollowerTest, DrivesEveryLegAndReportsEachEndOnce) {
  PathFollower& follower = Car();
  runner->targets = {Vector3(5, 0, 0), Vector3(5, 0, 5), Vector3(0, 0, 5)};
  runner->Go();
  engine.RunSeconds(1.f);
  EXPECT_EQ(runner->ends, 1);  // 5 units at 5 per second (less the end distance)
  // The two remaining legs are 5 units each, about 2 seconds at speed 5, so 3 seconds leave a
  // margin.
  engine.RunSeconds(3.f);
  EXPECT_EQ(runner->ends, 3);
  ASSERT_EQ(runner->endPositions.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_LE(Vector3::Distance(runner->endPositions[i], runner->targets[i]),
              follower.endReachedDistance + 1e-4f);
  }
  // It finishes on the last point and stands there; nothing more is reported.
  const int moves = runner->moves;
  engine.RunSeconds(1.f);
  EXPECT_EQ(runner->ends, 3);
  EXPECT_EQ(runner->moves, moves);
  EXPECT_EQ(Position(follower), Vector3(0, 0, 5));
  EXPECT_TRUE(follower.reachedEndOfPath());
}

TEST_F(PathFollowerTest, FollowsTheGraphAroundTheCorner) {
  // Both roads are 10 long and fit the 10.5 limit; the diagonal is about 14.1, which leaves only
  // the way through the corner.
  Points("Roads", {Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(10, 0, 10)});
  AddPointGraph(Holder(), "Roads", 10.5f);  // the diagonal is too long to be a road
  PathFollower& follower = Car();
  follower.SetDestination(Vector3(10, 0, 10));
  EXPECT_THAT(follower.path(), ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(10, 0, 10)));
  float closestToCorner = 100.f;
  // Stepped frame by frame to sample the distance to the corner. The 20 units take about 4
  // seconds, and 300 frames allow 5.
  for (int frame = 0; frame < 300 && runner->ends == 0; ++frame) {
    engine.Tick(kFrame);
    closestToCorner = std::min(closestToCorner, Vector3::Distance(Position(follower), Vector3(0, 0, 10)));
  }
  EXPECT_EQ(runner->ends, 1);
  EXPECT_LE(closestToCorner, follower.pickNextWaypointDist);
}

TEST_F(PathFollowerTest, WithoutAGraphItDrivesTheStraightLine) {
  PathFollower& follower = Car(Vector3(1, 0, 1));
  follower.SetDestination(Vector3(4, 0, 5));
  EXPECT_TRUE(follower.hasPath());
  EXPECT_THAT(follower.path(), ElementsAre(Vector3(1, 0, 1), Vector3(4, 0, 5)));
  EXPECT_EQ(follower.destination(), Vector3(4, 0, 5));
  engine.RunSeconds(2.f);
  EXPECT_EQ(Position(follower), Vector3(4, 0, 5));
  EXPECT_EQ(runner->ends, 1);
}

TEST_F(PathFollowerTest, KeepsItsOwnHeight) {
  PathFollower& follower = Car(Vector3(0, 2, 0));
  follower.SetDestination(Vector3(3, 0, 0));
  engine.RunSeconds(2.f);
  // The destination lies at y = 0, yet the car arrives at y = 2: only x and z are taken from it.
  EXPECT_EQ(Position(follower), Vector3(3, 2, 0));
  EXPECT_EQ(runner->ends, 1);
}

TEST_F(PathFollowerTest, DisabledFollowerNeitherPlansNorMoves) {
  PathFollower& follower = Car();
  follower.SetEnabled(false);
  follower.SetDestination(Vector3(10, 0, 0));
  EXPECT_FALSE(follower.hasPath());
  engine.RunSeconds(1.f);
  EXPECT_EQ(Position(follower), Vector3());
  EXPECT_EQ(runner->moves, 0);

  follower.SetEnabled(true);  // plans for the destination it was given meanwhile
  EXPECT_TRUE(follower.hasPath());
  engine.RunSeconds(0.5f);
  // Half a second at speed 5 covers about 2.5 units.
  EXPECT_GT(Position(follower).x, 2.f);
}

TEST_F(PathFollowerTest, EnablingAgainRestartsFromWhereTheObjectStands) {
  PathFollower& follower = Car();
  runner->targets = {Vector3(10, 0, 0)};
  runner->Go();
  engine.RunSeconds(0.5f);
  follower.SetEnabled(false);
  EXPECT_FALSE(follower.hasPath());
  EXPECT_TRUE(follower.path().empty());

  // Moved while disabled, so the new path must begin here and not where the first drive stopped,
  // about 2.5 units along x.
  follower.transform().SetPosition(Vector3(0, 0, 4));
  follower.SetEnabled(true);
  EXPECT_THAT(follower.path(), ElementsAre(Vector3(0, 0, 4), Vector3(10, 0, 0)));
  engine.RunSeconds(3.f);
  EXPECT_EQ(Position(follower), Vector3(10, 0, 0));
  EXPECT_EQ(runner->ends, 1);  // the dropped path never reported an end
}

TEST_F(PathFollowerTest, CanMoveFalseHoldsTheCarButItStillPlans) {
  PathFollower& follower = Car();
  follower.canMove = false;
  follower.SetDestination(Vector3(0, 0, 0.1f));  // within the end distance already
  EXPECT_TRUE(follower.hasPath());
  // No frame runs between the two destinations, so the zero end count below also shows that
  // setting a near destination does not report an arrival during the call.
  follower.SetDestination(Vector3(10, 0, 0));
  engine.RunSeconds(1.f);
  EXPECT_EQ(Position(follower), Vector3());
  EXPECT_EQ(runner->moves, 0);
  EXPECT_EQ(runner->ends, 0);

  follower.canMove = true;
  engine.Run(3, kFrame);
  EXPECT_EQ(runner->moves, 3);  // once per frame of motion
  // 3 frames of 5/60 make 0.25 units.
  EXPECT_NEAR(Position(follower).x, 3 * 5.f * kFrame, 1e-4f);
}

TEST_F(PathFollowerTest, NewDestinationReplacesThePathOnTheWay) {
  PathFollower& follower = Car();
  follower.SetDestination(Vector3(10, 0, 0));
  engine.RunSeconds(0.4f);
  const Vector3 here = Position(follower);
  // Straight to the side of the current spot, so the final x shows that nothing of the old path
  // was driven after the change.
  follower.SetDestination(Vector3(here.x, 0, 5));
  EXPECT_EQ(follower.path().front(), here);
  engine.RunSeconds(2.f);
  EXPECT_EQ(Position(follower), Vector3(here.x, 0, 5));
  EXPECT_EQ(runner->ends, 1);
}

TEST_F(PathFollowerTest, TurnsTowardsTheDirectionOfTravelAtItsRotationSpeed) {
  struct Case {
    float rotationSpeed;
    Vector3 destination;
    float yawAfterOneFrame;
    float yawAfterTwoSeconds;
  };
  // One frame at 90 degrees per second turns 90/60 = 1.5 degrees; turning left from 0 wraps to
  // 358.5. Two more seconds are enough to finish the quarter turn, and at speed 1 the car is then
  // still far from its target 20 units away. A rotation speed of 0 keeps the heading.
  const Case cases[] = {
      {90.f, Vector3(20, 0, 0), 1.5f, 90.f},
      {90.f, Vector3(-20, 0, 0), 358.5f, 270.f},
      {0.f, Vector3(20, 0, 0), 0.f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    // Each case gets its own engine, and it is this one that must be ticked, not the fixture's.
    Engine fresh;
    PathFollower& follower = Car();
    follower.rotationSpeed = c.rotationSpeed;
    follower.speed = 1.f;
    follower.SetDestination(c.destination);
    fresh.Tick(kFrame);
    EXPECT_NEAR(Yaw(follower), c.yawAfterOneFrame, 1e-3f);
    fresh.RunSeconds(2.f);
    EXPECT_NEAR(Yaw(follower), c.yawAfterTwoSeconds, 1e-3f);
    EXPECT_NEAR(follower.transform().eulerAngles().x, 0.f, 1e-4f);  // level
    EXPECT_NEAR(follower.transform().eulerAngles().z, 0.f, 1e-4f);
  }
}

TEST_F(PathFollowerTest, ListenersHearTheEndInComponentOrder) {
  PathFollower& follower = Car();
  runner->label = "first";
  auto& second = follower.gameObject().AddComponent<LegRunner>();
  second.label = "second";
  second.SetEnabled(false);  // listeners are told whether enabled or not
  follower.SetDestination(Vector3(1, 0, 0));
  engine.RunSeconds(1.f);
  EXPECT_THAT(journal, ElementsAre("first.end", "second.end"));
}

TEST_F(PathFollowerTest, ACarStoppedByARoadBlockGoesOnOnceTheRoadIsRescanned) {
  Points("Roads", {Vector3(0, 0, 0), Vector3(10, 0, 0)});
  // The box spans x from 4.5 to 5.5 and so cuts the only road between the two points.
  GameObject& block = Block(Vector3(5, 0, 0), Vector3(1, 2, 4));
  NavGraphHolder& holder = Holder();
  // A maximum distance of 0 sets no limit: the 10-unit road is joined once the block is gone.
  AddPointGraph(holder, "Roads", 0.f, kBlockMask);
  PathFollower& follower = Car();
  LogCapture log;
  follower.SetDestination(Vector3(10, 0, 0));
  EXPECT_FALSE(follower.hasPath());
  EXPECT_TRUE(log.Contains("PathFollower on 'Car': no path to", LogType::Warning));
  engine.RunSeconds(0.5f);
  EXPECT_EQ(Position(follower), Vector3());

  block.SetActive(false);
  // The destination is not set again; the follower keeps it after the failed plan and takes it up
  // when the graph is rescanned.
  holder.Scan();
  engine.RunSeconds(3.f);
  EXPECT_EQ(Position(follower), Vector3(10, 0, 0));
  EXPECT_EQ(runner->ends, 1);

  // A later rescan does not send an arrived car on again, nor report its arrival twice.
  holder.Scan();
  engine.RunSeconds(0.5f);
  EXPECT_EQ(runner->ends, 1);
  EXPECT_TRUE(follower.reachedEndOfPath());
}

}  // namespace
}  // namespace gw::testing
