// A level of the parking grid: its content and the grid's size and cell spacing, which the GridManager
// builds the cells from.
#pragma once

#include "parking/data/LevelSoBase.h"

class GridLevelSO : public LevelSoBase {
 public:
  static void Fields(gw::FieldList<GridLevelSO>& f) {
    f.base<LevelSoBase>();
    f.field("xSpaceValue", &GridLevelSO::xSpaceValue).field("zSpaceValue", &GridLevelSO::zSpaceValue);
    f.field("matrixRows", &GridLevelSO::matrixRows).field("matrixColumns", &GridLevelSO::matrixColumns);
  }

  float xSpaceValue = 1.f;
  float zSpaceValue = 1.f;
  int matrixRows = 0;
  int matrixColumns = 0;
};
