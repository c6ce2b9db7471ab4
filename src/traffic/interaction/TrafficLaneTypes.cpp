/*
 * Enters the lane-side component classes in the component registry, one call per type. The
 * registry is what gw::FindComponentType searches, so registration also decides whether a lookup
 * by class name, like the one PlayerInteractionManager makes at start, can find a type.
 */
#include "traffic/interaction/TrafficLaneTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/cues/ColorBlindCues.h"
#include "traffic/interaction/InteractionExternalTrigger.h"
#include "traffic/interaction/InteractiveTrigger.h"
#include "traffic/interaction/PlayerInteractionManager.h"
#include "traffic/leveltools/GizmoController.h"
#include "traffic/leveltools/ObjectSpawner.h"
#include "traffic/leveltools/TrafficLevelHelper.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/locks/LightLockHandler.h"
#include "traffic/locks/LightUnlockKey.h"
#include "traffic/obstacles/FrontWallController.h"
#include "traffic/obstacles/OldPersonObstacle.h"
#include "traffic/obstacles/PatrolObject.h"
#include "traffic/obstacles/PedestrianWalkAnimator.h"

namespace traffic {

// Has to run before a scene or template that names one of these types is read. A new lane-side
// component needs its own call here and its header among the includes, since the template argument
// must be a complete class.
void RegisterTrafficLaneTypes() {
  gw::RegisterComponent<CarAreaController>();
  gw::RegisterComponent<TrafficLightController>();
  gw::RegisterComponent<PlayerInteractionManager>();
  gw::RegisterComponent<InteractionExternalTrigger>();
  gw::RegisterComponent<InteractiveTrigger>();
  gw::RegisterComponent<LightLockHandler>();
  gw::RegisterComponent<LightUnlockKey>();
  gw::RegisterComponent<OldPersonObstacle>();
  gw::RegisterComponent<PatrolObject>();
  gw::RegisterComponent<PedestrianWalkAnimator>();
  gw::RegisterComponent<FrontWallController>();
  gw::RegisterComponent<GizmoController>();
  gw::RegisterComponent<TrafficLevelHelper>();
  gw::RegisterComponent<ObjectSpawner>();
  gw::RegisterComponent<ColorBlindCues>();
}

}  // namespace traffic
