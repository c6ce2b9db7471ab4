// The level author's tidy-up operations, on the root object of a level layout (the level root): remove
// path nodes standing on one another, put car areas and lights under their "CarAreas" and "Lights" groups
// and path nodes under "PathFinderPoints", flatten the heights of cars, nodes, lights and roads, show
// every car's direction arrow, and, while a level is played, jump every convoy to its final target. None
// of it runs in normal play; the level tool (tools/leveltool) and the development menu call it.
//
// Path nodes are the objects carrying a GizmoController. Groups are found by name: "CarAreas" and "Lights"
// as direct children of the root, "PathFinderPoints" at any depth; node groups by names containing "Nodes
// parent" or "Nodes Parent" (each form where the operation names it), height parents of nodes by names
// containing "Parent", road pieces by names containing "Road". Missing groups are never created.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace gw {
template <typename T>
class FieldList;
class Transform;
}  // namespace gw

class GizmoController;

class TrafficLevelHelper : public gw::Behaviour {
 public:
  static constexpr float kDuplicateDistance = 0.01f;
  static constexpr float kCarHeight = 0.25f;
  static constexpr const char* kDuplicatesWarning = " duplicated nodes has been deleted!";
  static constexpr const char* kTeleportWarning = "Teleporting is only available in play mode!";
  static constexpr const char* kNoFinderPointsWarning = "PathFinderPoints could not found!";

  static void Fields(gw::FieldList<TrafficLevelHelper>& f);

  std::vector<gw::Ref<GizmoController>> allNodes;
  int duplicateCounter = 0;
  bool editingLocked = true;  // authored; no operation reads it

  // Destroys every node closer than 0.01 to an earlier one (the first of a cluster stays); logs the count.
  void RemoveDuplicatedNodes();
  // While a level is played (a game manager runs it), every car area's convoy jumps to its last target.
  void TeleportAllCarsToTargets();
  // Car areas under "CarAreas", lights under "Lights" (the scene root without the group), then the nodes
  // under "PathFinderPoints" (a warning without it).
  void SetLevelElementsParent();
  // Depth first through `possibleParent`'s children, in order: the first named "PathFinderPoints".
  static gw::Transform* GetFinderPointsParent(gw::Transform& possibleParent);
  void ResetAllNodeParents(gw::Transform& targetParent);
  // Moves every object below `possibleParent` whose name contains "Nodes Parent" under `targetParent`.
  static void NodesParentReset(gw::Transform& possibleParent, gw::Transform& targetParent);
  void UpdateDirectionForAll();
  void SetAllYPositions(float yPosOffSet);
  // Every object below `possibleParent` whose name contains "Road" goes to local height 0.
  static void ResetRoadYPosOnGivenTransform(gw::Transform& possibleParent);
  static float CalculateDistance(gw::Vector3 a, gw::Vector3 b) { return gw::Vector3::Distance(a, b); }

  // Whether a level is being played: the game manager of the play scene is loaded.
  static bool IsPlayMode();

 private:
  void RefreshNodes();
  void MoveUnderGroup(const char* groupName, const std::vector<gw::Transform*>& members);
};
