// The row placer: a row of element templates along each direction, under the transfer parent or the
// spawner, re-placed without doubling when the previous parent is cleared, and nothing without a template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/installers/GameObjListSO.h"
#include "platform/log/Debug.h"
#include "traffic/leveltools/ObjectSpawner.h"
#include "traffic/support/TrafficFixture.h"

namespace TrafficTests {
namespace {

// Sets up a spawner that is ready to place three copies of one template from the point (1, 0, 2).
// Spacing, direction and element keep the spawner's defaults unless a test sets them before
// calling SpawnObjects.
class ObjectSpawnerTest : public TrafficFixture {
 protected:
  ObjectSpawnerTest() {
    // Stands in for a template prototype: an active root under an inactive holder.
    gw::GameObject& holder = Make("Templates", gw::Vector3::zero());
    // The element stays active itself but is inactive in the hierarchy through this holder, so a
    // copy placed under an active parent shows up active.
    holder.SetActive(false);
    gw::GameObject& element = Make("Car_Red", gw::Vector3::zero(), &holder.transform());
    Make("Roof", {0.f, 0.5f, 0.f}, &element.transform());
    // The only entry, so an element whose place in the list is beyond the first has no template.
    elements.gameObjects.emplace_back(element);
    spawner = &Make("Spawner", {0.f, 0.f, 0.f}).AddComponent<ObjectSpawner>();
    spawner->levelElementContainer = &elements;
    spawner->numberOfObjectsToSpawn = 3;
    spawner->initSpawnPoint = &Make("Start", {1.f, 0.f, 2.f}).transform();
  }

  GameObjListSO elements;
  ObjectSpawner* spawner = nullptr;
};

struct DirectionCase {
  const char* name;
  SpawnDirection direction;
  gw::Vector3 third;  // where the third object of the row stands
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name in failure
// messages instead of raw bytes.
void PrintTo(const DirectionCase& direction, std::ostream* out) {
  *out << direction.name;
}

// Joins the spawner set-up with the parameter, so the plain tests on the base fixture need no
// parameter.
class ObjectSpawnerDirectionTest : public ObjectSpawnerTest,
                                   public ::testing::WithParamInterface<DirectionCase> {};

// The first object stands on the spawn point itself, so the third is two gaps away. With the
// default gap of 2, Left ends at x = 1 - 2 * 2 = -3 and Forward at z = 2 + 2 * 2 = 6.
TEST_P(ObjectSpawnerDirectionTest, TheRowRunsAlongTheSpawnPointsAxes) {
  spawner->spawnDirection = GetParam().direction;
  const std::vector<gw::GameObject*> row = spawner->SpawnObjects();
  ASSERT_EQ(row.size(), 3u);
  EXPECT_TRUE(row[0]->transform().position() == gw::Vector3(1.f, 0.f, 2.f));
  EXPECT_TRUE(row[2]->transform().position() == GetParam().third) << row[2]->transform().position();
}

std::string CaseName(const ::testing::TestParamInfo<DirectionCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ObjectSpawnerDirectionTest,
    ::testing::Values(DirectionCase{"Left", SpawnDirection::SpawnToLeft, {-3.f, 0.f, 2.f}},
                      DirectionCase{"Right", SpawnDirection::SpawnToRight, {5.f, 0.f, 2.f}},
                      DirectionCase{"Forward", SpawnDirection::SpawnToForward, {1.f, 0.f, 6.f}},
                      DirectionCase{"Back", SpawnDirection::SpawnToBack, {1.f, 0.f, -2.f}}),
    CaseName);

TEST_F(ObjectSpawnerTest, TheRowGoesUnderTheTransferParentWithItsPoseAndNames) {
  gw::Transform& parent = Make("CarAreas", {0.f, 0.f, 10.f}).transform();
  spawner->targetParentToTransfer = &parent;
  spawner->initSpawnPoint->SetEulerAngles({0.f, 90.f, 0.f});  // its left is +z
  spawner->spawnedObjRot = {0.f, 180.f, 0.f};
  spawner->spawnedObjScale = {2.f, 2.f, 2.f};
  spawner->distanceBetweenObjects = 1.5f;
  const std::vector<gw::GameObject*> row = spawner->SpawnObjects();
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(parent.childCount(), 3);
  // The names count from 1, so index 1 carries the suffix 2.
  EXPECT_EQ(row[1]->name(), "Car_Red_2");
  EXPECT_TRUE(row[1]->activeInHierarchy());
  // Two gaps of 1.5 along +z from the spawn point give z = 2 + 3 = 5. The parent's own z of 10 is
  // not added, as the row is placed in world space.
  EXPECT_TRUE(row[2]->transform().position() == gw::Vector3(1.f, 0.f, 5.f)) << row[2]->transform().position();
  EXPECT_TRUE(row[0]->transform().localScale() == gw::Vector3(2.f, 2.f, 2.f));
  // The turn comes from spawnedObjRot, not from the spawn point's 90 degrees, which only steer the
  // row.
  EXPECT_NEAR(row[0]->transform().eulerAngles().y, 180.f, 1e-3f);
  EXPECT_EQ(row[0]->transform().childCount(), 1) << "the whole template is copied";
  EXPECT_EQ(spawner->parentObject.get(), &parent.gameObject());
  EXPECT_TRUE(spawner->isTransferred);
}

TEST_F(ObjectSpawnerTest, WithoutATransferParentTheRowStaysUnderTheSpawner) {
  spawner->SpawnObjects();
  EXPECT_EQ(spawner->transform().childCount(), 3);
  EXPECT_FALSE(spawner->isTransferred);
}

// The child count goes from 3 to 2 and then to 4. It is read straight after each call with no
// frame run between, so the old row has to be gone by the time SpawnObjects returns.
TEST_F(ObjectSpawnerTest, ClearingThePreviousParentReplacesTheRow) {
  spawner->SpawnObjects();
  spawner->numberOfObjectsToSpawn = 2;
  spawner->clearPreviouslyParent = true;
  spawner->SpawnObjects();
  EXPECT_EQ(spawner->transform().childCount(), 2);

  spawner->clearPreviouslyParent = false;
  spawner->SpawnObjects();
  EXPECT_EQ(spawner->transform().childCount(), 4) << "without the flag a second row is added";
}

// Covers two ways to lack a template: an element beyond the list, which also logs a warning, and
// no list at all. Both return an empty row and leave the spawner without children.
TEST_F(ObjectSpawnerTest, AnElementWithoutATemplatePlacesNothing) {
  spawner->elementToSpawn = LevelElement::SingleRoad1;  // past the end of the list
  gw::LogCapture log;
  EXPECT_TRUE(spawner->SpawnObjects().empty());
  EXPECT_TRUE(
      log.Contains("The object spawner 'Spawner' has no template for SingleRoad1", gw::LogType::Warning));
  // Back to an element the list does hold, so the missing container is the only reason left for an
  // empty row.
  spawner->elementToSpawn = LevelElement::RedCar;
  spawner->levelElementContainer = nullptr;
  EXPECT_TRUE(spawner->SpawnObjects().empty());
  EXPECT_EQ(spawner->transform().childCount(), 0);
}

}  // namespace
}  // namespace TrafficTests
