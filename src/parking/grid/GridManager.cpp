/*
 * Turns level numbers into a grid in a fixed order, starting from Awake: ReadLevel settles the
 * sizes, MakeCells creates and places the objects, and IntroduceCells numbers them and links
 * neighbours. The cells are held twice, by row in matrix and flat in cellList, and the flat order
 * is what the indexes and coordinates are worked out from.
 */
#include "parking/grid/GridManager.h"

#include <string>

#include "flow/data/DataManager.h"
#include "parking/data/GridLevelSO.h"
#include "parking/grid/CellManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void GridManager::Fields(gw::FieldList<GridManager>& f) {
  f.inject("dataManager", &GridManager::dataManager);
  f.field("currentLevelSo", &GridManager::currentLevelSo);
  f.field("matrix", &GridManager::matrix);
  f.field("cellList", &GridManager::cellList);
  f.field("currentLevel", &GridManager::currentLevel);
  f.field("xSpaceValue", &GridManager::xSpaceValue);
  f.field("zSpaceValue", &GridManager::zSpaceValue);
  f.field("matrixRows", &GridManager::matrixRows);
  f.field("matrixColumns", &GridManager::matrixColumns);
  f.field("cellParent", &GridManager::cellParent);
  f.field("dummyPrefab", &GridManager::dummyPrefab);
}

void GridManager::Awake() {
  CreateGrid();
}

void GridManager::CreateGrid() {
  // A filled cellList marks the grid as built. The early returns below leave it empty, so a later
  // call can try again.
  if (!cellList.empty()) return;
  ReadLevel();
  if (!cellParent) cellParent = gw::GameObject::Find(kCellParentName);
  if (!cellParent) {
    gw::Debug::LogWarning("There is no \"CellParent\" for the parking grid");
    return;
  }
  if (!dummyPrefab) {
    gw::Debug::LogWarning("There is no cell template for the parking grid");
    return;
  }
  MakeCells();
  IntroduceCells();
}

void GridManager::ReadLevel() {
  if (dataManager) currentLevel = dataManager->levelData.RealLevelIndex;
  if (!currentLevelSo) return;
  xSpaceValue = currentLevelSo->xSpaceValue;
  zSpaceValue = currentLevelSo->zSpaceValue;
  matrixRows = currentLevelSo->matrixRows;
  matrixColumns = currentLevelSo->matrixColumns;
}

void GridManager::MakeCells() {
  gw::Transform& parent = cellParent->transform();
  // A negative row count is clamped because the cast to size_t would turn it into a huge size.
  matrix.assign(static_cast<size_t>(std::max(matrixRows, 0)), {});
  for (int i = 0; i < matrixRows; ++i) {
    for (int j = 0; j < matrixColumns; ++j) {
      const gw::Vector3 position{xSpaceValue * static_cast<float>(j), 0.f,
                                 zSpaceValue * static_cast<float>(i)};
      gw::GameObject& cell = gw::Instantiate(*dummyPrefab, position, gw::Quaternion::identity(), &parent);
      cell.SetName("Cell " + std::to_string(i) + std::to_string(j));
      matrix[static_cast<size_t>(i)].emplace_back(cell);
    }
  }
  // With 4 columns at spacing 1 the parent goes to x = 1 * (1 - 4) * 0.5 = -1.5, so columns 0 to 3
  // units along from it land on -1.5 to 1.5. Rows are not centred.
  parent.SetPosition({xSpaceValue * static_cast<float>(1 - matrixColumns) * 0.5f, 0.f, 0.f});
  for (const auto& row : matrix) cellList.insert(cellList.end(), row.begin(), row.end());
}

void GridManager::IntroduceCells() {
  for (size_t index = 0; index < cellList.size(); ++index) {
    auto* cell = cellList[index] ? cellList[index]->GetComponent<CellManager>() : nullptr;
    if (!cell) continue;
    const int columns = std::max(matrixColumns, 1);
    cell->cellIndex = static_cast<int>(index);
    cell->cellLabelNumber = static_cast<int>(index);
    // With 4 columns, index 7 gives row 7 / 4 = 1 and column 7 % 4 = 3.
    cell->yCoordinate = static_cast<int>(index) / columns;
    cell->xCoordinate = static_cast<int>(index) % columns;
    cell->cellName = cellList[index]->name();
    cell->cellList = cellList;
  }
  // FindNeighbors searches the list copied into each cell above, so this has to come after that
  // copy.
  for (const gw::Ref<gw::GameObject>& cellObject : cellList) {
    if (auto* cell = cellObject ? cellObject->GetComponent<CellManager>() : nullptr) cell->FindNeighbors();
  }
}
