/*
 * Builds parking grids of several sizes and checks where the cells land, how they are numbered and
 * what happens without a cell template. Settings made inside the BuildLevel callback count for the
 * grid that is laid out, so the tests change the grid there and read its cells once the call has
 * returned.
 */
#include <gmock/gmock.h>

#include "parking/data/GridLevelSO.h"
#include "parking/support/ParkingFixture.h"

namespace ParkingTests {
namespace {

using GridManagerTest = ParkingFixture;

TEST_F(GridManagerTest, ThreeRowsOfFourTwoApartAreCentredOnTheMiddleColumn) {
  GridManager* grid = nullptr;
  BuildLevel([&] { grid = &MakeGrid(3, 4, 2.f); });

  ASSERT_EQ(grid->cellList.size(), 12u);
  ASSERT_EQ(grid->matrix.size(), 3u);
  EXPECT_EQ(grid->cellParent->name(), "CellParent");
  // Half the width of a row to the left: four columns two apart span 6, so x is -3. Rows are not
  // centred and start at z 0.
  EXPECT_EQ(grid->cellParent->transform().position(), gw::Vector3(-3.f, 0.f, 0.f));
  const gw::GameObject& cell = *grid->matrix[1][3];
  EXPECT_EQ(cell.name(), "Cell 13") << "row and column with no separator";
  // Column 3 and row 1 at spacing 2 give (6, 0, 2) under the parent, whose -3 makes it x 3 in the
  // world. The index is 1 * 4 + 3 = 7.
  EXPECT_EQ(cell.transform().localPosition(), gw::Vector3(6.f, 0.f, 2.f));
  EXPECT_EQ(cell.transform().position(), gw::Vector3(3.f, 0.f, 2.f));
  EXPECT_EQ(grid->cellList[7].get(), &cell) << "row-major order";
  const auto* manager = cell.GetComponent<CellManager>();
  EXPECT_EQ(manager->cellIndex, 7);
  EXPECT_EQ(manager->xCoordinate, 3);
  EXPECT_EQ(manager->yCoordinate, 1);
  EXPECT_EQ(manager->cellList.size(), 12u);
  EXPECT_TRUE(manager->neighborList.empty()) << "cells two apart are no neighbours";
}

TEST_F(GridManagerTest, TheLevelBeingPlayedSetsTheGridsSize) {
  GridLevelSO level;
  level.matrixRows = 2;
  level.matrixColumns = 3;
  level.xSpaceValue = 1.5f;
  level.zSpaceValue = 1.f;
  GridManager* grid = nullptr;
  BuildLevel([&] {
    grid = &MakeGrid(5, 5);
    // The level's 2 x 3 replaces the 5 x 5 asked for above. Its column spacing of 1.5 puts the
    // parent at x -1.5 and the last column at 2 * 1.5 - 1.5 = 1.5.
    grid->currentLevelSo = &level;
  });

  EXPECT_EQ(grid->matrixRows, 2);
  EXPECT_EQ(grid->matrixColumns, 3);
  ASSERT_EQ(grid->cellList.size(), 6u);
  EXPECT_EQ(grid->cellParent->transform().position(), gw::Vector3(-1.5f, 0.f, 0.f));
  EXPECT_EQ(grid->matrix[1][2]->transform().position(), gw::Vector3(1.5f, 0.f, 1.f));
}

TEST_F(GridManagerTest, AGridWithoutItsParentOrCellTemplateWarnsAndMakesNothing) {
  // Listening has to start before BuildLevel, since the warning comes while the level is built.
  gw::LogCapture log;
  GridManager* grid = nullptr;
  BuildLevel([&] {
    grid = &MakeGrid(2, 2);
    grid->dummyPrefab = nullptr;
  });
  EXPECT_TRUE(grid->cellList.empty());
  EXPECT_TRUE(log.Contains("There is no cell template for the parking grid", gw::LogType::Warning));
}

}  // namespace
}  // namespace ParkingTests
