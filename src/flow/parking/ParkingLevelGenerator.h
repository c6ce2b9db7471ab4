// Builds the parking level of this attempt. On the parking scene's first frame it takes the current
// parking level (ParkingDataManager), instantiates its environment (cells, lots, platforms, obstacles,
// vehicles) through the injection container, hands the level definition to the grid manager of the content
// if it has one before anything of it wakes, lays the scene's grid graph over the level's cells (one node
// per cell, `nodeSize` the cell spacing), rescans it, and frames the whole grid with the camera: centred
// below the top bar, the grid's width or depth (whichever needs more) filling the view within `margin`.
// Listed before the play counters, whose first frame counts the vehicles it created.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class GridLevelSO;
class ParkingDataManager;
namespace gw {
class Camera;
class DiContainer;
}  // namespace gw

class ParkingLevelGenerator : public gw::Behaviour {
 public:
  static constexpr int kExecutionOrder = -1000;

  gw::Ref<ParkingDataManager> parkingDataManager;
  gw::Ref<gw::DiContainer> diContainer;
  gw::Ref<GridLevelSO> currentLevel;
  gw::Ref<gw::Camera> gridCamera;
  float cameraPitch = 62.f;     // degrees down from the horizon
  float cameraDistance = 20.f;  // from the grid's centre, along the view
  float margin = 0.7f;          // world units kept free around the grid
  float topBarShare = 0.1f;     // of the screen height, covered by the panel's top bar

  static void Fields(gw::FieldList<ParkingLevelGenerator>& f);
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::GameObject* environment() const { return environment_.get(); }
  // The middle of the level's cells on the ground.
  gw::Vector3 GridCenter() const;

 protected:
  void Start() override;

 private:
  bool TakeCurrentLevel();
  void LayGridGraph() const;
  void FrameGrid() const;

  gw::Ref<gw::GameObject> environment_;
};
