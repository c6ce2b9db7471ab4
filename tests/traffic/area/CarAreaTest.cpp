/*
 * Builds small lanes of cars in code and checks how a lane picks its head car, releases its
 * convoy, spends moves, answers triggers and clears road blocks. The objects are made inside the
 * callback given to BuildLevel, and the tests read the head flags and the car list after it
 * returns. MoveTheConvoy or TriggerEvent then starts the traffic, and effects that come later are
 * reached by running the level for a set number of seconds. The parameterised fixtures share one
 * base, so their cases differ only in numbers and flags.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/log/Debug.h"
#include "traffic/support/LaneFixture.h"

namespace TrafficTests {
namespace {

class CarAreaTest : public LaneFixture {
 protected:
  // A lane at the origin facing +z, with cars at the given local positions and a far exit ahead.
  void BuildLane(const std::vector<gw::Vector3>& cars, bool hasLight = false) {
    // The light flag and the cars are set inside the callback, so the lane is complete by the time
    // BuildLevel returns.
    BuildLevel([&] {
      area = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
      area->isHaveLight = hasLight;
      for (const gw::Vector3& position : cars) laneCars.push_back(&MakeCar(*area, position));
    });
  }
  // An empty lane gives false, so a test that forgot to add cars cannot pass by having nothing to
  // check.
  bool AllMoving() const {
    for (const CarController* car : laneCars) {
      if (!car->isMoving) return false;
    }
    return !laneCars.empty();
  }

  CarAreaController* area = nullptr;
  // Cars in the order they were made, which can differ from their index in the area's own list
  // once a car is inactive. BuildLane appends without clearing, so call it once per test.
  std::vector<CarController*> laneCars;
};

// Two cars in one lane: the first stands at the origin and the expected flag is for that one.
struct HeadCase {
  const char* name;
  gw::Vector3 other;  // where the second car stands, relative to the first (which faces +z)
  bool firstIsHead;
};

class HeadOfConvoyTest : public CarAreaTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadOfConvoyTest, OnlyACarCloseStraightAheadTakesTheHead) {
  BuildLane({gw::Vector3::zero(), GetParam().other});
  EXPECT_EQ(laneCars[0]->isHeadOfConvoy, GetParam().firstIsHead);
}

// The limit is exclusive: a car 2.4 ahead takes the head from the first car, while one at exactly
// 2.5 leaves it. A car beside or behind does not count, however close it is.
INSTANTIATE_TEST_SUITE_P(Geometry, HeadOfConvoyTest,
                         ::testing::Values(HeadCase{"QueuedSpacing", {0.f, 0.f, 1.25f}, false},
                                           HeadCase{"JustInside", {0.f, 0.f, 2.4f}, false},
                                           HeadCase{"AtTheLimit", {0.f, 0.f, 2.5f}, true},
                                           HeadCase{"Beside", {1.f, 0.f, 0.f}, true},
                                           HeadCase{"Behind", {0.f, 0.f, -1.25f}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CarAreaTest, TheHeadIsTheLastFlaggedCarAndAnAuthoredLaneKeepsItsFlags) {
  BuildLevel([&] {
    area = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
    // With this off, loading the level flags no car, although these cars are spaced 1.25 apart
    // like a queued convoy. The head is then whatever the flags say.
    area->setHeadOfConvoyOnLevelLoad = false;
    for (float z : {0.f, 1.25f, 2.5f}) laneCars.push_back(&MakeCar(*area, {0.f, 0.f, z}));
  });
  EXPECT_EQ(area->GetHeadOfConvoy(), nullptr) << "no car was flagged by the author";
  laneCars[0]->isHeadOfConvoy = true;
  laneCars[1]->isHeadOfConvoy = true;
  // Cars 0 and 1 are both flagged and the later one wins; the unflagged car 2 is passed over.
  EXPECT_EQ(area->GetHeadOfConvoy(), laneCars[1]);
}

TEST_F(CarAreaTest, TheConvoyIsTheActiveChildCarsInChildOrder) {
  BuildLevel([&] {
    area = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
    for (float z : {0.f, -1.25f, -2.5f}) laneCars.push_back(&MakeCar(*area, {0.f, 0.f, z}));
    // The middle car is switched off while the level is still being built, so the list holds two
    // cars and the third one made moves up to index 1.
    laneCars[1]->gameObject().SetActive(false);
  });
  ASSERT_EQ(area->carControllers.size(), 2u);
  EXPECT_EQ(area->carControllers[0].get(), laneCars[0]);
  EXPECT_EQ(area->carControllers[1].get(), laneCars[2]);
}

// The budget is the number of moves given, and movesLeft is what moveCount must show after the
// releases. A budget of 0 means moves are not counted.
struct BudgetCase {
  const char* name;
  int budget;
  int releases;
  int movesLeft;
  int loses;
};

class MoveBudgetTest : public CarAreaTest, public ::testing::WithParamInterface<BudgetCase> {};

// Spending the last move loses nothing at once: the level is judged once the traffic has settled.
TEST_P(MoveBudgetTest, EveryReleaseSpendsAMoveAndNoneLosesAtOnce) {
  const BudgetCase& c = GetParam();
  BuildLane({gw::Vector3::zero(), {0.f, 0.f, -1.25f}});
  SetMoveBudget(c.budget);
  // The releases follow each other with no frame run between them, so a release of a convoy that
  // is already moving spends a move as well.
  for (int i = 0; i < c.releases; ++i) area->MoveTheConvoy();
  EXPECT_EQ(play->moveCount, c.movesLeft);
  EXPECT_EQ(loses, c.loses);
  EXPECT_TRUE(AllMoving()) << "the last release still starts the cars";
}

// With a budget of 3, two releases leave 1 and three leave 0. With a budget of 1, the second
// release stays at 0 instead of going to -1.
INSTANTIATE_TEST_SUITE_P(Budgets, MoveBudgetTest,
                         ::testing::Values(BudgetCase{"NoBudgetNeverCounts", 0, 3, 0, 0},
                                           BudgetCase{"MovesLeft", 3, 2, 1, 0},
                                           BudgetCase{"ThirdOfThreeSpendsTheBudget", 3, 3, 0, 0},
                                           BudgetCase{"ASingleMoveIsPlayable", 1, 1, 0, 0},
                                           BudgetCase{"NeverBelowZero", 1, 2, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// One returning car holds back the whole convoy: the second car, which is not returning, must stay
// put too. The flag is set by hand, so no accident has to be played first.
TEST_F(CarAreaTest, AConvoyReturningToItsOriginIsNotReleasedAndSpendsNothing) {
  BuildLane({gw::Vector3::zero(), {0.f, 0.f, -1.25f}});
  SetMoveBudget(3);
  laneCars[0]->isReturningToOrigin = true;
  area->MoveTheConvoy();
  EXPECT_FALSE(area->canMove);
  EXPECT_FALSE(laneCars[1]->isMoving);
  EXPECT_EQ(play->moveCount, 3);
}

struct TriggerCase {
  const char* name;
  bool hasLight;
  bool green;
  bool moves;
};

class AreaTriggerTest : public CarAreaTest, public ::testing::WithParamInterface<TriggerCase> {};

// The trigger passes no light, so only the lane's own two flags decide: a lane that has a light
// needs green, and a lane without one moves regardless.
TEST_P(AreaTriggerTest, ALaneWithALightMovesOnlyOnGreen) {
  const TriggerCase& c = GetParam();
  BuildLane({gw::Vector3::zero()}, c.hasLight);
  if (c.green) area->SetGreenLightTrue();
  area->TriggerEvent(nullptr);
  EXPECT_EQ(area->canMove, c.moves);
  EXPECT_EQ(laneCars[0]->isMoving, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Flags, AreaTriggerTest,
                         ::testing::Values(TriggerCase{"NoLight", false, false, true},
                                           TriggerCase{"RedLight", true, false, false},
                                           TriggerCase{"GreenLight", true, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Triggering the lane does not move the linked one by itself; that takes the separate call to
// TriggerConnectedAreas. The light is made without a lane, so the link checked here comes from the
// trigger.
TEST_F(CarAreaTest, ATriggeringLightBecomesTheLanesLightAndTheLinkedAreasFollow) {
  CarAreaController* linked = nullptr;
  TrafficLightController* light = nullptr;
  BuildLevel([&] {
    area = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
    laneCars.push_back(&MakeCar(*area, gw::Vector3::zero()));
    linked = &MakeArea("Linked", {5.f, 0.f, 0.f}, 0.f, {{5.f, 0.f, 30.f}});
    laneCars.push_back(&MakeCar(*linked, gw::Vector3::zero()));
    area->triggerableList.emplace_back(linked);
    light = &MakeLight("Light", {-5.f, 0.f, 5.f}, 0.f, {-5.f, 0.f, 4.f});
  });
  area->TriggerEvent(light);
  EXPECT_EQ(area->trafficLightController.get(), light);
  EXPECT_FALSE(linked->canMove);
  area->TriggerConnectedAreas();
  EXPECT_TRUE(linked->canMove);
}

TEST_F(CarAreaTest, AnEmptyLaneWarnsOnceAndSpendsNothing) {
  BuildLane({});
  SetMoveBudget(2);
  // The capture starts after the level is built, so the count covers the three calls below and not
  // the building.
  gw::LogCapture log;
  area->MoveTheConvoy();
  // This call meets the empty lane too, and must neither report a car nor add a second warning.
  EXPECT_FALSE(area->CheckFrontOfCar());
  area->MoveTheConvoy();
  int warnings = 0;
  for (const gw::LogLine& line : log.lines()) {
    if (line.message.find("has no car") == std::string::npos) continue;
    ++warnings;
    // The design's text, then where the area is, so the level author can find it.
    EXPECT_EQ(line.message,
              "Car area has no car => " + area->name() + " (at '" + area->gameObject().ScenePath() + "')");
    // The expected text above is built from ScenePath itself, so this line separately pins that
    // the path ends in the area's own name.
    EXPECT_NE(line.message.find("/" + area->name() + "'"), std::string::npos) << line.message;
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(play->moveCount, 2);
  EXPECT_FALSE(area->canMove);
}

// Both times count from the release: the block must still stand at the first and be gone by the
// second.
struct BlockCase {
  const char* name;
  float removeBlockDelay;
  float stillThere;  // seconds after the release
  float gone;
};

class RoadBlockTest : public CarAreaTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(RoadBlockTest, BlocksAreClearedAfterTheDelay) {
  const BlockCase& c = GetParam();
  gw::GameObject* block = nullptr;
  BuildLevel([&] {
    area = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
    area->removeBlockDelay = c.removeBlockDelay;
    laneCars.push_back(&MakeCar(*area, gw::Vector3::zero()));
    block = &Make("Block", {0.f, 0.f, 8.f});
    area->blockList.emplace_back(block);
  });
  area->MoveTheConvoy();
  RunSeconds(c.stillThere);
  EXPECT_TRUE(block->activeSelf());
  // The level has already run for the first period, so only the difference is added: for the
  // default case 1.55 - 1.45, another 0.1 s.
  RunSeconds(c.gone - c.stillThere);
  EXPECT_FALSE(block->activeSelf());
}

// The delay is bracketed closely, 0.05 s either side of 1.5. A delay of 0 does not clear the block
// at once: it still stands after 0.034 s and is gone by 0.07 s.
INSTANTIATE_TEST_SUITE_P(Delays, RoadBlockTest,
                         ::testing::Values(BlockCase{"Default", 1.5f, 1.45f, 1.55f},
                                           BlockCase{"ZeroMeansAMoment", 0.f, 0.034f, 0.07f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CarAreaTest, DriversSmileAtDepartureOnlyWhileStillMoving) {
  BuildLane({gw::Vector3::zero(), {0.f, 0.f, -1.25f}});
  laneCars[0]->ShowEmoji(EmojiType::Sad, 0);
  area->MoveTheConvoy();
  // Either of the two happy emojis may be the one shown, so the check accepts both.
  EXPECT_TRUE(laneCars[0]->happyEmojis[0]->activeSelf() || laneCars[0]->happyEmojis[1]->activeSelf())
      << "a sad driver turns happy at once";
  laneCars[1]->isMoving = false;  // stopped before the smile is due
  RunSeconds(0.15f);
  // The second car had no emoji to begin with, so its smile would come later, and stopping the car
  // first must cancel it.
  EXPECT_FALSE(laneCars[1]->isShowingEmoji);
}

// Along Z, car i lands at z = 1.25 * i with the given height 0.25 and x back at 0, so the second
// car goes from (3, 0, 3) to (0, 0.25, 1.25). The old positions leave no trace.
TEST_F(CarAreaTest, AxisFlagsLayTheCarsOutOrAreRejected) {
  BuildLane({gw::Vector3::zero(), {3.f, 0.f, 3.f}, {-2.f, 0.f, 7.f}});
  area->SetAllCarDistance(CarAreaController::Z, false, 0.25f);
  for (int i = 0; i < 3; ++i) {
    const gw::Vector3 local = laneCars[static_cast<size_t>(i)]->transform().localPosition();
    EXPECT_TRUE(local == gw::Vector3(0.f, 0.25f, 1.25f * static_cast<float>(i))) << i;
  }
  // The axes are flags that can be combined, but a line of cars has one direction, so X and Y
  // together throw.
  EXPECT_THROW(area->SetAllCarDistance(CarAreaController::X | CarAreaController::Y, false, 0.f),
               std::out_of_range);
}

}  // namespace
}  // namespace TrafficTests
