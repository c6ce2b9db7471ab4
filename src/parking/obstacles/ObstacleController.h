// A switchable obstacle standing on a grid cell, next to a parking lot: putting a placed vehicle on that lot
// switches a repeatable obstacle (its stick swings up or down, its look and effect change) or removes a
// one-time obstacle for good, freeing its cell. For its first second it ignores every switch, so vehicles
// that start on their lots do not trigger it. While it stands (`isActivate`), `obstacle` blocks the
// path-finding graph; every change rescans it.
//
// Layout: this behaviour on the obstacle's object standing on its cell (which it takes on its first frame
// when `cellManager` is not authored); `obstacle` a child with a collider on a layer the graph treats as an
// obstacle; `stick` the swinging part; `baseMeshRenderer` the base whose material slot 1 shows the state;
// `obstacleAnimator` (one-time obstacles) gets the bool "Trigger" when it goes.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace gw {
class Animator;
class GameObject;
class MaterialAsset;
class MeshRenderer;
class Transform;
}  // namespace gw
class CellManager;

class ObstacleController : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<ObstacleController>& f);

  void Switch();
  void SetActive();
  void SetDeActive();

  static constexpr float kInitialDelay = 1.f;
  static constexpr float kSwingSeconds = 0.3f;
  static constexpr float kLoweredStickAngle = -90.f;
  static constexpr int kStateMaterialSlot = 1;
  // After the lots, so an obstacle that holds a lot leaves the lot's cell to the lot.
  static constexpr int kExecutionOrder = 60;
  int ExecutionOrder() const override { return kExecutionOrder; }

  gw::Ref<CellManager> cellManager;
  bool isOnce = false;
  gw::Ref<gw::Animator> obstacleAnimator;
  bool isActivate = false;
  gw::Ref<gw::GameObject> obstacle;
  gw::Ref<gw::Transform> stick;
  gw::Ref<gw::MeshRenderer> baseMeshRenderer;
  gw::Ref<gw::MaterialAsset> activeMaterial;
  gw::Ref<gw::MaterialAsset> deActiveMaterial;
  gw::Ref<gw::GameObject> activeEffect;
  gw::Ref<gw::GameObject> deActiveEffect;
  bool isInitialSet = false;
  std::vector<gw::Material> matArray;

 protected:
  void Start() override;

 private:
  gw::Routine SetInitialAfterDelay();
  void ShowState(bool standing);
  void SetStateMaterial(const gw::Ref<gw::MaterialAsset>& material);
};
