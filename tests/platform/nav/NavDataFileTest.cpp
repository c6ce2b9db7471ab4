/*
 * Loads a scene from the nav fixtures and checks that the authored values arrive in the live graph
 * holder and path followers. The nav types are registered before loading, then the test finds its
 * objects through the active holder and by name. Beyond reading fields, it runs queries against
 * both graphs.
 */
#include <gmock/gmock.h>

#include "NavTestSupport.h"
#include "platform/data/AssetDatabase.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/PathFollower.h"

namespace gw::testing {
namespace {

using ::testing::ElementsAre;

class NavDataFileTest : public NavTest {
 protected:
  NavDataFileTest() { RegisterNavTypes(); }
  AssetDatabase assets{GW_NAV_FIXTURES};
};

TEST_F(NavDataFileTest, SceneFileAuthorsGraphsAndFollowers) {
  assets.LoadScene("Crossroads", World::Current().activeScene());
  NavGraphHolder* holder = NavGraphHolder::Active();
  // The lines below dereference the holder and index its first grid, so a failure has to end the
  // test here.
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->graphCount(), 2);
  const GridGraph& grid = holder->gridGraphs[0];
  EXPECT_EQ(grid.center, Vector3(0, 0, 20));
  EXPECT_EQ(grid.width, 4);
  EXPECT_EQ(grid.neighbours, NavNeighbours::Four);
  EXPECT_EQ(grid.mask, 256);
  // Grids are numbered after the point graphs, so bit 1 of the mask selects the grid.
  EXPECT_EQ(holder->NearestNode(Vector3(0, 0, 19), 1u << 1).graph, 1);
  EXPECT_THAT(holder->FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0), 1u << 0).points,
              ElementsAre(Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(10, 0, 0)));

  const PathFollower& car = *GameObject::Find("Car")->GetComponent<PathFollower>();
  EXPECT_FALSE(car.canMove);
  EXPECT_FLOAT_EQ(car.speed, 4.f);
  EXPECT_FLOAT_EQ(car.rotationSpeed, 180.f);
  EXPECT_FLOAT_EQ(car.endReachedDistance, 0.5f);
  EXPECT_FLOAT_EQ(car.pickNextWaypointDist, 2.f);
  // A mask of 1 admits graph 0 only.
  EXPECT_EQ(car.graphMask, 1u);
  EXPECT_EQ(GameObject::Find("Bus")->GetComponent<PathFollower>()->graphMask, kAllGraphs);

  // A copy carries the authored settings.
  const PathFollower& copy = Instantiate(car);
  EXPECT_FLOAT_EQ(copy.speed, 4.f);
  EXPECT_EQ(copy.graphMask, 1u);
}

}  // namespace
}  // namespace gw::testing
