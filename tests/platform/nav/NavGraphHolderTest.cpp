/*
 * Exercises NavGraphHolder from scanning to path queries, over point graphs built from scene
 * objects and over grids. A test first places points and blocks, then adds and configures graphs,
 * then scans; queries answer from the last scan, so a change to the scene or to a setting shows
 * only after another one. Graphs are addressed by index and selected by bit masks. The second half
 * shares a fixture with a walled grid, whose cell positions explain the expected numbers.
 */
#include <gmock/gmock.h>

#include "NavTestSupport.h"
#include "platform/data/LayerNames.h"
#include "platform/log/Debug.h"

namespace gw::testing {
namespace {

using ::testing::ElementsAre;

class NavGraphHolderTest : public NavTest {};

TEST_F(NavGraphHolderTest, RescanOpensTheRoadOnceItsBlockIsDeactivated) {
  Points("Roads", {Vector3(0, 0, 0), Vector3(10, 0, 0)});
  // The block covers x from 4.5 to 5.5 and so cuts the straight line between the two points.
  GameObject& block = Block(Vector3(5, 0, 0), Vector3(1, 2, 4));
  NavGraphHolder& holder = Holder();
  // The distance limit of 0 means no limit here, as the points are joined across 10 units once the
  // block is gone.
  AddPointGraph(holder, "Roads", 0.f, kBlockMask);
  holder.Scan();
  EXPECT_FALSE(holder.FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0)).found);

  block.SetActive(false);
  EXPECT_FALSE(holder.FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0)).found);  // not until the rescan
  // Read just before the rescan, so the comparison below covers that scan alone. It asks for an
  // increase and not for an exact count.
  const uint64_t changes = NavGraphHolder::ChangeCount();
  holder.Scan();
  EXPECT_GT(NavGraphHolder::ChangeCount(), changes);
  const NavPath path = holder.FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0));
  EXPECT_TRUE(path.found);
  EXPECT_THAT(path.points, ElementsAre(Vector3(0, 0, 0), Vector3(10, 0, 0)));
}

TEST_F(NavGraphHolderTest, OnlyCollidersOfTheObstacleLayersCutAConnection) {
  // connected is the expected outcome; raycast switches the obstacle checks of the graph on or
  // off.
  struct Case {
    const char* what;
    int blockLayer;
    bool raycast;
    bool connected;
  };
  const Case cases[] = {
      {"block on an obstacle layer", kBlockLayer, true, false},
      {"block on another layer", 0, true, true},
      {"obstacle checks off", kBlockLayer, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new engine for each row keeps the points, block and holder of one row out of the next.
    Engine fresh;
    Points("Roads", {Vector3(0, 0, 0), Vector3(10, 0, 0)});
    Block(Vector3(5, 0, 0), Vector3(1, 2, 4), c.blockLayer);
    NavGraphHolder& holder = Holder();
    // The returned reference is the stored graph, so raycast is set before the scan reads it.
    AddPointGraph(holder, "Roads", 0.f, kBlockMask).raycast = c.raycast;
    holder.Scan();
    EXPECT_EQ(holder.FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0)).found, c.connected);
  }
}

TEST_F(NavGraphHolderTest, LayerNamesAddToTheObstacleMask) {
  LayerNames::Set(kBlockLayer, "RoadBlock");
  Points("Roads", {Vector3(0, 0, 0), Vector3(10, 0, 0)});
  Block(Vector3(5, 0, 0), Vector3(1, 2, 4));
  NavGraphHolder& holder = Holder();
  // No mask number is given here, so the block can only cut the road through its layer name.
  AddPointGraph(holder, "Roads", 0.f).maskLayers = {"RoadBlock"};
  holder.Scan();
  EXPECT_FALSE(holder.FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0)).found);

  LogCapture log;
  // An unknown name adds no layer to the mask. The scan warns about it and no longer sees the
  // block, so the road is open.
  holder.pointGraphs[0].maskLayers = {"NoSuchLayer"};
  holder.Scan();
  EXPECT_TRUE(log.Contains("no layer is named 'NoSuchLayer'", LogType::Warning));
  EXPECT_TRUE(holder.FindPath(Vector3(0, 0, 0), Vector3(10, 0, 0)).found);
}

TEST_F(NavGraphHolderTest, MaxDistanceJoinsOnlyNearNodes) {
  Points("Roads", {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(6, 0, 0)});
  NavGraphHolder& holder = Holder();
  // A reach of 2.5 joins points 2 apart but not those 4 apart. The graph becomes a chain: one
  // connection at the end node, two at an inner one.
  AddPointGraph(holder, "Roads", 2.5f);
  holder.Scan();
  const NavGraph& graph = holder.graph(0);
  ASSERT_EQ(graph.nodeCount(), 4);
  EXPECT_EQ(graph.connections(0).size(), 1u);
  EXPECT_EQ(graph.connections(1).size(), 2u);

  // The path walks the chain and ends at the end point itself, past the last node's position.
  const NavPath path = holder.FindPath(Vector3(-1, 0, 0), Vector3(6.5f, 0, 0));
  ASSERT_TRUE(path.found);
  EXPECT_THAT(path.points, ElementsAre(Vector3(-1, 0, 0), Vector3(0, 0, 0), Vector3(2, 0, 0),
                                       Vector3(4, 0, 0), Vector3(6, 0, 0), Vector3(6.5f, 0, 0)));
}

TEST_F(NavGraphHolderTest, PathSkipsANearestNodeThatLiesBehindTheStartOrBeyondTheEnd) {
  Points("Roads", {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(8, 0, 0), Vector3(12, 0, 0)});
  NavGraphHolder& holder = Holder();
  AddPointGraph(holder, "Roads", 4.5f);
  // Queued between the first two points and heading for a stop between the last two: no reversing to
  // the first point, no overshooting to the last.
  const NavPath path = holder.FindPath(Vector3(1, 0, 0), Vector3(11, 0, 0));
  ASSERT_TRUE(path.found);
  EXPECT_THAT(path.points,
              ElementsAre(Vector3(1, 0, 0), Vector3(4, 0, 0), Vector3(8, 0, 0), Vector3(11, 0, 0)));
}

TEST_F(NavGraphHolderTest, NearestNodeLooksOnlyAtTheGraphsOfTheMask) {
  NavGraphHolder& holder = Holder();
  PointGraph& west = holder.pointGraphs.emplace_back();
  // Nodes can also be added by hand between BeginBuild and EndBuild, which needs no objects in the
  // scene.
  west.BeginBuild();
  west.AddNode(Vector3(-5, 0, 0));
  west.EndBuild();
  GridGraph& east = holder.gridGraphs.emplace_back();  // graph 1: after the point graphs
  east.center = Vector3(5, 0, 0);
  east.width = east.depth = 2;
  const Vector3 point(1, 0, 0);
  struct Case {
    uint32_t mask;
    int graph;
    Vector3 position;
  };
  // The grid's cell centres lie at x 4.5 and 5.5 and z -0.5 and 0.5. The point at x = 1 is about
  // 3.5 from the nearest ones and 6 from the west node, so the grid wins if both are allowed. Its
  // two nearest cells are equally far, and the one with the lower z is expected. Bit 5 names no
  // graph, and neither it nor an empty mask finds a node.
  const Case cases[] = {
      {kAllGraphs, 1, Vector3(4.5f, 0, -0.5f)},
      {1u << 0, 0, Vector3(-5, 0, 0)},
      {1u << 1, 1, Vector3(4.5f, 0, -0.5f)},
      {1u << 5, -1, Vector3()},
      {0u, -1, Vector3()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const NavNode nearest = holder.NearestNode(point, c.mask);
    EXPECT_EQ(nearest.graph, c.graph);
    EXPECT_EQ(nearest.valid(), c.graph >= 0);
    // The position means something only for a valid node.
    if (nearest.valid()) {
      EXPECT_EQ(nearest.position, c.position);
    }
    EXPECT_EQ(holder.HasNodes(c.mask), c.graph >= 0);
  }
  EXPECT_TRUE(holder.gridGraphs[0].scanned());  // the first request scanned the graph never scanned
}

TEST_F(NavGraphHolderTest, ActiveHolderIsTheLastEnabledOne) {
  EXPECT_EQ(NavGraphHolder::Active(), nullptr);
  NavGraphHolder& first = Holder();
  NavGraphHolder& second = Holder();
  EXPECT_EQ(NavGraphHolder::Active(), &second);
  // Disabling the active holder hands the role back to the one enabled before it.
  second.SetEnabled(false);
  EXPECT_EQ(NavGraphHolder::Active(), &first);
  // Destruction has to take effect at once, as the next line already expects no active holder.
  DestroyImmediate(first.gameObject());
  EXPECT_EQ(NavGraphHolder::Active(), nullptr);
}

TEST_F(NavGraphHolderTest, HolderScansItsGraphsOnItsFirstFrame) {
  Points("Roads", {Vector3(0, 0, 0), Vector3(3, 0, 0)});
  NavGraphHolder& holder = Holder();
  AddPointGraph(holder, "Roads", 5.f);
  // Adding a graph does not scan it; the first tick does.
  EXPECT_FALSE(holder.graph(0).scanned());
  engine.Tick(kFrame);
  EXPECT_EQ(holder.graph(0).nodeCount(), 2);
}

TEST_F(NavGraphHolderTest, MissingRootIsReportedAndLeavesTheGraphEmpty) {
  LogCapture log;
  NavGraphHolder& holder = Holder();
  AddPointGraph(holder, "Nowhere", 5.f);
  holder.Scan();
  EXPECT_TRUE(log.Contains("no active object named 'Nowhere'", LogType::Warning));
  EXPECT_FALSE(holder.HasNodes());
  // An empty graph must answer with a path that is not found.
  EXPECT_FALSE(holder.FindPath(Vector3(), Vector3(1, 0, 0)).found);
}

// A 5 x 5 grid of unit cells around the origin (cell centres at -2..2) with a wall along x = 0 that
// leaves a gap in the last row (z = 2).
class GridGraphTest : public NavTest {
 protected:
  GridGraphTest() {
    // The wall reaches from z = -2.25 to 1.25 and covers the centres of four cells, z = -2 to 1.
    // The holder is a member with an initialiser, so it exists before this body runs.
    wall = &Block(Vector3(0, 0, -0.5f), Vector3(0.5f, 2, 3.5f));
    GridGraph& grid = holder.gridGraphs.emplace_back();
    grid.width = grid.depth = 5;
    grid.mask = kBlockMask;
  }
  // Fetches the grid from the holder on each call, so changes made through it reach the graph that
  // Scan uses.
  GridGraph& grid() { return holder.gridGraphs[0]; }
  NavPath Path(Vector3 from, Vector3 to) { return holder.FindPath(from, to); }

  GameObject* wall = nullptr;
  NavGraphHolder& holder = Holder();
};

TEST_F(GridGraphTest, CellsUnderTheWallAreUnwalkableAndPathsUseTheGap) {
  holder.Scan();
  EXPECT_EQ(grid().nodeCount(), 25);
  // 25 cells less the four under the wall.
  EXPECT_EQ(grid().walkableCount(), 21);
  // NodeAt counts columns and rows from 0, so column 2 is x = 0, row 0 is z = -2 and row 4 is the
  // gap at z = 2.
  EXPECT_FALSE(grid().IsWalkable(grid().NodeAt(2, 0)));
  EXPECT_TRUE(grid().IsWalkable(grid().NodeAt(2, 4)));

  const NavPath path = Path(Vector3(-2, 0, -2), Vector3(2, 0, -2));
  ASSERT_TRUE(path.found);
  EXPECT_EQ(path.points.front(), Vector3(-2, 0, -2));
  EXPECT_EQ(path.points.back(), Vector3(2, 0, -2));
  for (const Vector3& p : path.points) {
    // A point this close to x = 0 is in the wall's column, where the free cell starts at z = 1.5.
    if (std::abs(p.x) < 0.5f) {
      EXPECT_GE(p.z, 1.5f) << "crossed the wall at " << p;
    }
  }

  wall->SetActive(false);
  holder.Scan();
  // With the wall gone the direct way from x = -2 to 2 is free, and its length is exactly 4.
  EXPECT_NEAR(PathLength(Path(Vector3(-2, 0, -2), Vector3(2, 0, -2)).points), 4.f, 1e-4f);
}

TEST_F(GridGraphTest, FourNeighboursStepAlongTheAxesOnly) {
  grid().neighbours = NavNeighbours::Four;
  holder.Scan();
  // Both ends are cell centres, so no slanted piece is needed to join or leave the grid.
  const NavPath path = Path(Vector3(-2, 0, -2), Vector3(2, 0, 2));
  ASSERT_TRUE(path.found);
  for (size_t i = 1; i < path.points.size(); ++i) {
    const Vector3 step = path.points[i] - path.points[i - 1];
    EXPECT_TRUE(std::abs(step.x) < 1e-5f || std::abs(step.z) < 1e-5f) << "diagonal step " << step;
  }
  // Four cells along x plus four along z; with diagonals the way could be shorter.
  EXPECT_NEAR(PathLength(path.points), 8.f, 1e-4f);
}

TEST_F(GridGraphTest, DiagonalsPastAWallCornerNeedCutCorners) {
  holder.Scan();
  // From the cell beside the gap's corner, the diagonal into the gap passes the wall's end.
  const NavGraph& g = grid();
  // Looks through the connections of a for b. It reads the graph by reference, so after the second
  // scan the same lambda sees the new connections.
  auto joined = [&](int a, int b) {
    for (const NavConnection& c : g.connections(a)) {
      if (c.node == b) return true;
    }
    return false;
  };
  // Node (1, 3) is at x = -1, z = 1 and node (2, 4) at x = 0, z = 2. The step between them touches
  // the blocked cell (2, 3).
  EXPECT_FALSE(joined(grid().NodeAt(1, 3), grid().NodeAt(2, 4)));
  grid().cutCorners = true;
  holder.Scan();
  EXPECT_TRUE(joined(grid().NodeAt(1, 3), grid().NodeAt(2, 4)));
}

TEST_F(GridGraphTest, PathTowardsABlockedCellEndsShortOfIt) {
  holder.Scan();
  const Vector3 target(0, 0, -2);  // under the wall
  const NavPath path = Path(Vector3(-2, 0, -2), target);
  ASSERT_TRUE(path.found);
  EXPECT_NE(path.points.back(), target);
  // The free cell at x = -1 ends at -0.5, and its closest point to the target is on that edge.
  EXPECT_EQ(path.points.back(), Vector3(-0.5f, 0, -2));  // the edge of the nearest free cell

  // The cell centred at -1, 0 contains this point; the path must end at the point and not at the
  // centre.
  const Vector3 free(-1.2f, 0, 0.3f);  // inside a free cell: reached exactly
  EXPECT_EQ(Path(Vector3(-2, 0, -2), free).points.back(), free);
}

}  // namespace
}  // namespace gw::testing
