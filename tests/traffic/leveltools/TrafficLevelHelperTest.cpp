// The level author's tidy-up operations on small layouts built in code: duplicated nodes, regrouping with
// and without the groups, the two height rules of the flattening, and the teleport outside play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "traffic/leveltools/GizmoController.h"
#include "traffic/leveltools/TrafficLevelHelper.h"
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

// Each test starts with a fresh level root that carries the helper. Groups and nodes are built
// below it; areas and lights come from the traffic fixture and are put below it with SetParent.
class TrafficLevelHelperTest : public TrafficFixture {
 protected:
  TrafficLevelHelperTest() {
    root = &Make("Level", gw::Vector3::zero());
    helper = &root->AddComponent<TrafficLevelHelper>();
  }

  static GizmoController& Node(const std::string& name, gw::Vector3 localPosition, gw::Transform& parent) {
    return Make(name, localPosition, &parent).AddComponent<GizmoController>();
  }
  // Without a parent the group becomes a direct child of the root, the place where CarAreas must
  // stand to count; a given parent puts it deeper.
  gw::Transform& Group(const std::string& name, gw::Transform* parent = nullptr) {
    return Make(name, gw::Vector3::zero(), parent ? parent : &root->transform()).transform();
  }
  static std::vector<std::string> ChildNames(const gw::Transform& parent) {
    std::vector<std::string> names;
    for (const gw::Transform* child : parent.children()) names.push_back(child->name());
    return names;
  }

  gw::GameObject* root = nullptr;
  TrafficLevelHelper* helper = nullptr;
};

// B at distance 0 and C at 0.005 from A are duplicates, Near at 0.02 is not, which gives the count
// of 2 and leaves A and Near. The names are read with no frame run in between, so the removal has
// to show within the call itself.
TEST_F(TrafficLevelHelperTest, ThreeNodesAtOnePointKeepTheFirstAndANodeJustApartStays) {
  gw::Transform& nodes = Group("Nodes");
  Node("A", {1.f, 0.f, 1.f}, nodes);
  Node("B", {1.f, 0.f, 1.f}, nodes);
  Node("Near", {1.02f, 0.f, 1.f}, nodes);
  Node("C", {1.f, 0.005f, 1.f}, nodes);  // within 0.01: the same point
  gw::LogCapture log;
  helper->RemoveDuplicatedNodes();
  EXPECT_EQ(helper->duplicateCounter, 2);
  EXPECT_EQ(ChildNames(nodes), (std::vector<std::string>{"A", "Near"}));
  EXPECT_TRUE(log.Contains("2 duplicated nodes has been deleted!", gw::LogType::Warning));
  EXPECT_EQ(helper->allNodes.size(), 2u);

  // The tidied nodes give nothing to remove, so a counter carried over would still read 2. The
  // warning is logged even for a count of 0.
  helper->RemoveDuplicatedNodes();
  EXPECT_EQ(helper->duplicateCounter, 0) << "the count is of the last run";
  EXPECT_TRUE(log.Contains("0 duplicated nodes has been deleted!", gw::LogType::Warning));
}

// Area and light are put below Road first, so finding them under their groups afterwards proves a
// move. The node parents cover both spellings of the name, which lead to different moves.
TEST_F(TrafficLevelHelperTest, GroupingPutsAreasLightsAndNodesUnderTheirGroups) {
  gw::Transform& areas = Group("CarAreas");
  gw::Transform& lights = Group("Lights");
  gw::Transform& road = Group("Road");
  // Navigation is created first, as the argument, so the finder group is a grandchild of the root
  // and has to be found by a search that descends.
  gw::Transform& finder = Group("PathFinderPoints", &Group("Navigation"));
  CarAreaController& area = MakeArea("Reds", {0.f, 0.f, 0.f}, 0.f, {});
  area.transform().SetParent(&road);
  TrafficLightController& light = MakeLight("Light", {0.f, 0.f, 3.f}, 0.f, {0.f, 0.f, 2.f});
  light.transform().SetParent(&road);
  // With the small p the group is left behind: Loose goes to the finder points by itself and this
  // transform stays below Road.
  gw::Transform& lowerGroup = Group("Reds Nodes parent", &road);
  GizmoController& loose = Node("Loose", gw::Vector3::zero(), lowerGroup);
  gw::Transform& upperGroup = Group("Blues Nodes Parent", &road);
  Node("Kept", gw::Vector3::zero(), upperGroup);

  helper->SetLevelElementsParent();
  EXPECT_EQ(area.transform().parent(), &areas);
  EXPECT_EQ(light.transform().parent(), &lights);
  EXPECT_EQ(loose.transform().parent(), &finder) << "a node under a \"Nodes parent\" group moves itself";
  EXPECT_EQ(upperGroup.parent(), &finder) << "a \"Nodes Parent\" group moves with its nodes";
  EXPECT_EQ(lowerGroup.parent(), &road) << "only the capitalised form moves as a group";
}

// A missing finder group must cost only the node step: the warning may not end the regrouping
// before areas and lights have reached their groups.
TEST_F(TrafficLevelHelperTest, WithoutPathFinderPointsItWarnsAndStillRegroupsAreasAndLights) {
  gw::Transform& areas = Group("CarAreas");
  gw::Transform& lights = Group("Lights");
  CarAreaController& area = MakeArea("Reds", gw::Vector3::zero(), 0.f, {});
  area.transform().SetParent(&root->transform());
  TrafficLightController& light = MakeLight("Light", {0.f, 0.f, 3.f}, 0.f, {0.f, 0.f, 2.f});
  light.transform().SetParent(&root->transform());
  gw::Transform& nodes = Group("Reds Nodes parent");
  GizmoController& node = Node("Node", gw::Vector3::zero(), nodes);
  gw::LogCapture log;
  helper->SetLevelElementsParent();
  EXPECT_TRUE(log.Contains("PathFinderPoints could not found!", gw::LogType::Warning));
  EXPECT_EQ(area.transform().parent(), &areas);
  EXPECT_EQ(light.transform().parent(), &lights);
  EXPECT_EQ(node.transform().parent(), &nodes) << "the nodes stay where they are";
}

// The only CarAreas here stands below Deep, so the area finds no group. It then gets a null
// parent, which is the scene root, instead of staying below Deep.
TEST_F(TrafficLevelHelperTest, WithoutTheirGroupsAreasAndLightsGoToTheSceneRoot) {
  gw::Transform& deep = Group("Deep");
  CarAreaController& area = MakeArea("Reds", gw::Vector3::zero(), 0.f, {});
  area.transform().SetParent(&deep);
  Group("CarAreas", &deep);  // not a direct child of the root: not the group
  gw::LogCapture log;
  helper->SetLevelElementsParent();
  EXPECT_EQ(area.transform().parent(), nullptr);
}

// Two groups bear the name, one three levels below the root inside First and one directly below
// it. First is searched to its bottom before its later sibling, so the deeper one wins; a search
// level by level would return the other.
TEST_F(TrafficLevelHelperTest, TheFinderPointsSearchGoesDepthFirstInChildOrder) {
  gw::Transform& first = Group("First");
  gw::Transform& nested = Group("PathFinderPoints", &Group("Inner", &first));
  Group("PathFinderPoints");  // a later sibling of First
  EXPECT_EQ(TrafficLevelHelper::GetFinderPointsParent(root->transform()), &nested);
  // The search looks below its start and does not test the start itself: nested has the name but
  // no children, so the result is null.
  EXPECT_EQ(TrafficLevelHelper::GetFinderPointsParent(nested), nullptr);
}

// A node under a height parent (a name containing "Parent") lies at 0 and its parent rises; under any
// other parent the node rises and the parent goes to 0. Lights and roads go to 0, x and z stay.
TEST_F(TrafficLevelHelperTest, FlatteningFollowsTheTwoHeightRules) {
  Group("CarAreas");
  Group("Lights");
  gw::Transform& finder = Group("PathFinderPoints");
  gw::Transform& heightParent = Group("Path1 Parent", &finder);
  // The height moves to the parent: it goes from 0.7 to 0.2 while its node drops from 0.4 to 0, so
  // the node ends at 0.2 above the finder group.
  heightParent.SetLocalPosition({2.f, 0.7f, 3.f});
  GizmoController& raisedByParent = Node("N1", {1.f, 0.4f, 5.f}, heightParent);
  raisedByParent.transform().SetLocalEulerAngles({10.f, 30.f, 0.f});
  gw::Transform& plainParent = Group("Path2", &finder);
  plainParent.SetLocalPosition({-1.f, 0.6f, 0.f});
  GizmoController& raisedItself = Node("N2", {4.f, 0.9f, 6.f}, plainParent);
  gw::Transform& road = Group("Road_Straight");
  road.SetLocalPosition({0.5f, 0.3f, 7.f});
  // The child keeps its 0.035 relative to the road, so it comes down with the road when that drops
  // from 0.3 to 0.
  gw::Transform& kerb = Group("Kerb", &road);
  kerb.SetLocalPosition({1.f, 0.035f, 0.f});

  helper->SetAllYPositions(0.2f);
  EXPECT_TRUE(raisedByParent.transform().localPosition() == gw::Vector3(1.f, 0.f, 5.f));
  EXPECT_TRUE(heightParent.localPosition() == gw::Vector3(2.f, 0.2f, 3.f));
  EXPECT_TRUE(raisedByParent.transform().localEulerAngles() == gw::Vector3::zero());
  EXPECT_TRUE(raisedItself.transform().localPosition() == gw::Vector3(4.f, 0.2f, 6.f));
  EXPECT_TRUE(plainParent.localPosition() == gw::Vector3(-1.f, 0.f, 0.f));
  EXPECT_TRUE(road.localPosition() == gw::Vector3(0.5f, 0.f, 7.f));
  EXPECT_TRUE(kerb.localPosition() == gw::Vector3(1.f, 0.035f, 0.f)) << "no \"Road\" in its name";
}

TEST_F(TrafficLevelHelperTest, FlatteningLinesCarsUpAndPutsLightsOnTheGround) {
  gw::Transform& areas = Group("CarAreas");
  Group("Lights");
  Group("PathFinderPoints");
  CarAreaController* area = nullptr;
  TrafficLightController* light = nullptr;
  BuildLevel([&] {
    area = &MakeArea("Reds", {1.f, 0.5f, 2.f}, 0.f, {{1.f, 0.f, 20.f}});
    area->transform().SetParent(&areas);
    MakeCar(*area, {0.3f, 0.1f, 0.f});
    MakeCar(*area, {0.f, 0.f, -3.f});
    light = &MakeLight("Light", {0.f, 0.4f, 3.f}, 0.f, {0.f, 0.f, 2.f});
    light->transform().SetParent(&root->transform());
  });
  helper->SetAllYPositions(0.2f);
  EXPECT_TRUE(area->transform().localPosition() == gw::Vector3(1.f, 0.f, 2.f));
  EXPECT_TRUE(area->carControllers[0]->transform().localPosition() == gw::Vector3(0.f, 0.25f, 0.f));
  EXPECT_TRUE(area->carControllers[1]->transform().localPosition() == gw::Vector3(0.f, 0.25f, -1.25f));
  EXPECT_TRUE(light->transform().localPosition() == gw::Vector3(0.f, 0.f, 3.f));
}

TEST_F(TrafficLevelHelperTest, ArrowsShowOnEveryCarOfEveryArea) {
  CarAreaController* area = nullptr;
  BuildLevel([&] {
    area = &MakeArea("Reds", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 20.f}});
    area->transform().SetParent(&root->transform());
    // Set on the area alone; the cars have to take the direction from it.
    area->initPathIndicatorDirection = InitPathIndicatorDirection::ToLeft;
    MakeCar(*area, gw::Vector3::zero());
    MakeCar(*area, {0.f, 0.f, -1.25f});
  });
  helper->UpdateDirectionForAll();
  for (const auto& car : area->carControllers) {
    // The enum value doubles as the index into a car's arrow objects.
    const auto left = static_cast<size_t>(InitPathIndicatorDirection::ToLeft);
    EXPECT_TRUE(car->initPathDirIndicators[left]->activeSelf()) << car->name();
  }
}

// The lane's target is at z = 20 and the car at the origin, so a teleport that went ahead in spite
// of the warning would fail the last check.
TEST_F(TrafficLevelHelperTest, TeleportingOutsidePlayOnlyWarns) {
  CarAreaController* area = nullptr;
  BuildLevel([&] {
    area = &MakeArea("Reds", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 20.f}});
    MakeCar(*area, gw::Vector3::zero());
  });
  gw::LogCapture log;
  helper->TeleportAllCarsToTargets();
  EXPECT_TRUE(log.Contains("Teleporting is only available in play mode!", gw::LogType::Warning));
  EXPECT_TRUE(area->carControllers[0]->transform().position() == gw::Vector3::zero());
}

}  // namespace
}  // namespace TrafficTests
