// The tap loop of the play scene: each frame, a new press of the primary pointer that is not over the
// user interface is cast as a ray from the main camera into the scene, and the tapped object's tap
// target (a light or a car) is told. What a tap does is up to the tapped object, which also checks the
// game state and its own locks.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class Collider;
class Transform;
}  // namespace gw
class DataManager;
class HapticManager;
class PlayManager;
class VehicleManager;
class VfxManager;

// The last accepted tap's hit, kept with weak handles so it can be read in later frames.
struct TapHit {
  gw::Ref<gw::Collider> collider;
  gw::Ref<gw::Transform> transform;
  gw::Vector3 point;
  gw::Vector3 normal;
  float distance = 0.f;
};

class PlayerInteractionManager : public gw::Behaviour {
 public:
  // The tutorial panel is looked up by its registered class name, so the tap loop needs no link to it.
  static constexpr const char* kTutorialPanelClass = "TutorialPanelView";

  static void Fields(gw::FieldList<PlayerInteractionManager>& f);

  gw::Ref<PlayManager> playManager;
  gw::Ref<VfxManager> vfxManager;
  gw::Ref<VehicleManager> vehicleManager;
  gw::Ref<HapticManager> hapticManager;
  gw::Ref<DataManager> dataManager;
  gw::Ref<gw::Behaviour> tutorialPanelView;
  gw::Ref<gw::Transform> mouseTarget;
  TapHit hit;

  // A new press of the primary pointer that is not over the user interface, cast from the main camera
  // into the scene: true, with `out` filled, when it hit something. Other tap loops (the parking grid's)
  // take their taps here too.
  static bool CastNewTap(TapHit& out);

 protected:
  void Start() override;
  void Update() override;
};
