/*
 * Turns the current level definition into a playable, framed grid. Start runs the steps in a fixed
 * order: check the level, create its environment, fit the path graph, rescan, then place the
 * camera. TakeCurrentLevel is the gate: the later steps read `currentLevel` without a check of
 * their own, so none of them may run after it returns false. The graph and the camera share
 * GridCenter, which keeps paths and picture on the same spot.
 */
#include "flow/parking/ParkingLevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/level/LevelContent.h"
#include "flow/parking/ParkingDataManager.h"
#include "parking/data/GridLevelSO.h"
#include "parking/grid/GridManager.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void ParkingLevelGenerator::Fields(gw::FieldList<ParkingLevelGenerator>& f) {
  f.inject("parkingDataManager", &ParkingLevelGenerator::parkingDataManager);
  f.inject("diContainer", &ParkingLevelGenerator::diContainer);
  f.field("currentLevel", &ParkingLevelGenerator::currentLevel);
  f.field("gridCamera", &ParkingLevelGenerator::gridCamera);
  f.field("cameraPitch", &ParkingLevelGenerator::cameraPitch);
  f.field("cameraDistance", &ParkingLevelGenerator::cameraDistance);
  f.field("margin", &ParkingLevelGenerator::margin);
  f.field("topBarShare", &ParkingLevelGenerator::topBarShare);
}

void ParkingLevelGenerator::Start() {
  if (!TakeCurrentLevel()) return;
  GridLevelSO* level = currentLevel.get();
  environment_ =
      &LevelContent::Instantiate(*level->levelEnvironment, diContainer.get(),
                                 "ParkingLevelGenerator on '" + name() + "'", [level](gw::GameObject& copy) {
                                   if (auto* grid = copy.GetComponentInChildren<GridManager>(true))
                                     grid->currentLevelSo = level;
                                 });
  // The rescan has to follow both the new environment and the new grid size, or the paths would be
  // worked out for the state before them.
  LayGridGraph();
  LevelContent::RescanPaths();
  FrameGrid();
}

// A parking scene without its level is no game: a load failure, so a headless run fails and the window
// shows what is wrong instead of an empty grid.
bool ParkingLevelGenerator::TakeCurrentLevel() {
  currentLevel = parkingDataManager ? parkingDataManager->CurrentLevel() : nullptr;
  const std::string where = "ParkingLevelGenerator on '" + gameObject().ScenePath() + "'";
  if (!currentLevel) {
    gw::World::Current().ReportLoadFailure("No parking level could be built by " + where);
    return false;
  }
  if (!currentLevel->levelEnvironment) {
    gw::World::Current().ReportLoadFailure(
        currentLevel->assetPath() + ": at /fields/levelEnvironment: a level needs an environment to build");
    return false;
  }
  return true;
}

// Row 0 lies at z = 0 and the columns are centred on x = 0, so only z needs an offset. The last of
// 5 rows spaced 2 apart is at z = 8, and the middle is 2 * 4 * 0.5 = 4.
gw::Vector3 ParkingLevelGenerator::GridCenter() const {
  if (!currentLevel) return gw::Vector3::zero();
  return {0.f, 0.f, currentLevel->zSpaceValue * static_cast<float>(currentLevel->matrixRows - 1) * 0.5f};
}

void ParkingLevelGenerator::LayGridGraph() const {
  gw::NavGraphHolder* graphs = gw::NavGraphHolder::Active();
  if (!graphs || graphs->gridGraphs.empty()) {
    gw::Debug::LogWarning("The parking scene has no grid graph for the vehicles' paths");
    return;
  }
  // A reference, so the settings land in the scene's own first graph; further graphs stay as they
  // are.
  gw::GridGraph& grid = graphs->gridGraphs.front();
  grid.center = GridCenter();
  grid.width = currentLevel->matrixColumns;
  grid.depth = currentLevel->matrixRows;
  grid.nodeSize = currentLevel->xSpaceValue;
}

void ParkingLevelGenerator::FrameGrid() const {
  if (!gridCamera) return;
  gw::Camera& camera = *gridCamera;
  const float halfWidth = currentLevel->xSpaceValue * static_cast<float>(currentLevel->matrixColumns) * 0.5f;
  const float halfDepth = currentLevel->zSpaceValue * static_cast<float>(currentLevel->matrixRows) * 0.5f;
  const float pitch = cameraPitch * 3.14159265f / 180.f;
  // What the view must hold: the width across, the depth foreshortened by the pitch, the top bar on top.
  const float sizeForWidth = (halfWidth + margin) / std::max(camera.aspect(), 0.01f);
  // Sizes are half heights of the view. Seen from a pitch of 62 degrees, ground depth shrinks by
  // sin 62, about 0.88: a half depth of 5 with a margin of 0.7 needs about 5.1.
  const float sizeForDepth = halfDepth * std::sin(pitch) + margin;
  // The larger need wins, then grows to leave room for the bar: 5.1 with a share of 0.1 becomes
  // about 5.7, of which the grid gets nine tenths.
  const float size = std::max(sizeForWidth, sizeForDepth) / (1.f - topBarShare);
  camera.orthographicSize = size;
  gw::Transform& view = camera.transform();
  // Set before up() and forward() are read below, since both follow from the rotation.
  view.SetRotation(gw::Quaternion::Euler(cameraPitch, 0.f, 0.f));
  // The grid sits in the middle of what the top bar leaves free.
  const gw::Vector3 lookAt = GridCenter() + view.up() * (size * topBarShare);
  // The whole view is 2 * size high, so the bar covers 2 * size * topBarShare and the middle of
  // the free part lies half of that below the view's centre. Aiming that much above the grid puts
  // the grid there.
  view.SetPosition(lookAt - view.forward() * cameraDistance);
}
