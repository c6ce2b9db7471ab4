// Builds the parking grid when it is created: `matrixRows` x `matrixColumns` copies of the cell template
// under "CellParent", cell (i, j) at (xSpaceValue * j, 0, zSpaceValue * i) named "Cell {i}{j}" (no
// separator), then shifts the parent so the columns are centred on x = 0. The sizes come from
// `currentLevelSo`, the grid level being played: whoever chooses the level sets it before this object is
// first active; without one the authored sizes on this behaviour stand. Each cell learns its index (row
// major), coordinates and the cell list, and finds its neighbours.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw
class DataManager;
class GridLevelSO;

class GridManager : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<GridManager>& f);

  static constexpr const char* kCellParentName = "CellParent";

  // Builds the grid (once; called on creation).
  void CreateGrid();

  gw::Ref<DataManager> dataManager;
  gw::Ref<GridLevelSO> currentLevelSo;
  std::vector<std::vector<gw::Ref<gw::GameObject>>> matrix;
  std::vector<gw::Ref<gw::GameObject>> cellList;
  int currentLevel = 0;
  float xSpaceValue = 1.f;
  float zSpaceValue = 1.f;
  int matrixRows = 0;
  int matrixColumns = 0;
  gw::Ref<gw::GameObject> cellParent;
  gw::Ref<gw::GameObject> dummyPrefab;

 protected:
  void Awake() override;

 private:
  void ReadLevel();
  void MakeCells();
  void IntroduceCells();
};
