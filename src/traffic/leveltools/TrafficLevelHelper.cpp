/*
 * Tidies the layout below this object: groups its elements, removes nodes that nearly coincide,
 * levels heights and refreshes direction arrows. allNodes is a shared working list, rebuilt by
 * RefreshNodes before each tool here that walks it. SetAllYPositions groups first because the
 * heights it writes are local and depend on the final parent. Teleporting is the exception, as it
 * needs a running game and reaches car areas in the whole scene.
 */
#include "traffic/leveltools/TrafficLevelHelper.h"

#include <string>
#include <string_view>

#include "flow/game/GameManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/leveltools/GizmoController.h"
#include "traffic/light/TrafficLightController.h"

namespace {

// The three group names are matched whole, the remaining names as part of an object's name.
// Matching is case sensitive, so the two "Nodes parent" spellings select different objects, and
// "Parent" occurs in "Nodes Parent" but not in "Nodes parent".
constexpr const char* kCarAreasGroup = "CarAreas";
constexpr const char* kLightsGroup = "Lights";
constexpr const char* kFinderPointsGroup = "PathFinderPoints";
constexpr const char* kNodesParentLower = "Nodes parent";
constexpr const char* kNodesParentUpper = "Nodes Parent";
constexpr const char* kHeightParent = "Parent";
constexpr const char* kRoad = "Road";

bool NameContains(const gw::Transform& transform, std::string_view part) {
  return transform.name().find(part) != std::string::npos;
}

void SetLocalHeight(gw::Transform& transform, float height) {
  const gw::Vector3 position = transform.localPosition();
  transform.SetLocalPosition({position.x, height, position.z});
}

// Every object below `root` (not `root` itself), children in order, depth first.
template <typename Visit>
void ForEachDescendant(gw::Transform& root, Visit&& visit) {
  // A copy: the visit may move the child elsewhere.
  const std::vector<gw::Transform*> children = root.children();
  // Each child is visited before its own children, so one that the visit moves elsewhere is still
  // walked with its subtree.
  for (gw::Transform* child : children) {
    visit(*child);
    ForEachDescendant(*child, visit);
  }
}

template <typename T>
std::vector<gw::Transform*> TransformsOf(const std::vector<T*>& components) {
  std::vector<gw::Transform*> transforms;
  for (T* component : components) transforms.push_back(&component->transform());
  return transforms;
}

}  // namespace

void TrafficLevelHelper::Fields(gw::FieldList<TrafficLevelHelper>& f) {
  f.field("allNodes", &TrafficLevelHelper::allNodes);
  f.field("duplicateCounter", &TrafficLevelHelper::duplicateCounter);
  f.field("editingLocked", &TrafficLevelHelper::editingLocked);
}

// Play is inferred from the presence of a GameManager in the scene.
bool TrafficLevelHelper::IsPlayMode() {
  return gw::FindObjectOfType<GameManager>() != nullptr;
}

void TrafficLevelHelper::RefreshNodes() {
  allNodes.clear();
  for (GizmoController* node : GetComponentsInChildren<GizmoController>(true)) allNodes.emplace_back(node);
}

void TrafficLevelHelper::RemoveDuplicatedNodes() {
  duplicateCounter = 0;
  RefreshNodes();
  // Flags keep the indices steady while nodes are destroyed, and a removed node is no longer
  // compared with others. Take A, B and C in a row, each gap just under the limit: A removes B,
  // but C stays, because it is measured against A and lies almost two limits away.
  std::vector<bool> removed(allNodes.size(), false);
  for (size_t i = 0; i < allNodes.size(); ++i) {
    if (removed[i] || !allNodes[i]) continue;
    const gw::Vector3 kept = allNodes[i]->transform().position();
    for (size_t k = i + 1; k < allNodes.size(); ++k) {
      if (removed[k] || !allNodes[k]) continue;
      if (CalculateDistance(kept, allNodes[k]->transform().position()) >= kDuplicateDistance) continue;
      ++duplicateCounter;
      removed[k] = true;
      gw::DestroyImmediate(allNodes[k]->gameObject());
    }
  }
  // Drops the entries of the destroyed nodes.
  RefreshNodes();
  gw::Debug::LogWarning(std::to_string(duplicateCounter) + kDuplicatesWarning);
}

void TrafficLevelHelper::TeleportAllCarsToTargets() {
  if (!IsPlayMode()) {
    gw::Debug::LogWarning(kTeleportWarning);
    return;
  }
  for (CarAreaController* area : gw::FindObjectsOfType<CarAreaController>())
    area->TeleportTheConvoyToTarget();
}

void TrafficLevelHelper::MoveUnderGroup(const char* groupName, const std::vector<gw::Transform*>& members) {
  gw::Transform* group = nullptr;
  for (gw::Transform* child : transform().children()) {
    if (child->name() == groupName) {
      group = child;
      break;
    }
  }
  for (gw::Transform* member : members) {
    // The test keeps a group that is itself among the members from becoming its own parent.
    if (member != group) member->SetParent(group);
  }
}

void TrafficLevelHelper::SetLevelElementsParent() {
  // The members are gathered into a list before the first one moves, so reparenting cannot disturb
  // the search.
  MoveUnderGroup(kCarAreasGroup, TransformsOf(GetComponentsInChildren<CarAreaController>(true)));
  MoveUnderGroup(kLightsGroup, TransformsOf(GetComponentsInChildren<TrafficLightController>(true)));
  gw::Transform* finderPoints = GetFinderPointsParent(transform());
  if (!finderPoints) {
    gw::Debug::LogWarning(kNoFinderPointsWarning);
    return;
  }
  ResetAllNodeParents(*finderPoints);
}

// Searches depth first: everything below one child is tried before the next sibling, so a deep
// match under an earlier child wins over a direct child further on.
gw::Transform* TrafficLevelHelper::GetFinderPointsParent(gw::Transform& possibleParent) {
  for (gw::Transform* child : possibleParent.children()) {
    if (child->name() == kFinderPointsGroup) return child;
    if (gw::Transform* found = GetFinderPointsParent(*child)) return found;
  }
  return nullptr;
}

void TrafficLevelHelper::ResetAllNodeParents(gw::Transform& targetParent) {
  RefreshNodes();
  for (const gw::Ref<GizmoController>& node : allNodes) {
    if (!node) continue;
    gw::Transform& nodeTransform = node->transform();
    const gw::Transform* parent = nodeTransform.parent();
    // Only nodes under a "Nodes parent" are taken out one by one. Those under a "Nodes Parent"
    // stay with their holder, which the last step moves as a whole.
    if (parent && NameContains(*parent, kNodesParentLower)) nodeTransform.SetParent(&targetParent);
  }
  NodesParentReset(transform(), targetParent);
}

void TrafficLevelHelper::NodesParentReset(gw::Transform& possibleParent, gw::Transform& targetParent) {
  ForEachDescendant(possibleParent, [&](gw::Transform& object) {
    // Skips the target, whatever already sits directly under it, and its ancestors; putting an
    // ancestor below its own descendant would close a loop in the hierarchy.
    if (&object == &targetParent || object.parent() == &targetParent || targetParent.IsChildOf(object))
      return;
    if (NameContains(object, kNodesParentUpper)) object.SetParent(&targetParent);
  });
}

void TrafficLevelHelper::UpdateDirectionForAll() {
  for (CarAreaController* area : GetComponentsInChildren<CarAreaController>(true))
    area->UpdateDirectionArrowForAll();
}

void TrafficLevelHelper::SetAllYPositions(float yPosOffSet) {
  SetLevelElementsParent();
  RefreshNodes();
  for (CarAreaController* area : GetComponentsInChildren<CarAreaController>(true))
    area->SetAllCarDistance(CarAreaController::Z, true, kCarHeight);
  for (const gw::Ref<GizmoController>& node : allNodes) {
    if (!node) continue;
    gw::Transform& nodeTransform = node->transform();
    nodeTransform.SetLocalEulerAngles(gw::Vector3::zero());
    gw::Transform* parent = nodeTransform.parent();
    // The offset goes to either the node or its parent, never both. With an offset of 0.5, a node
    // under "Nodes Parent" gets 0 and its parent 0.5; under any other parent the node gets 0.5 and
    // the parent 0. With an unscaled, level parent both add up to 0.5.
    const bool heightParent = parent && NameContains(*parent, kHeightParent);
    SetLocalHeight(nodeTransform, heightParent ? 0.f : yPosOffSet);
    if (parent) SetLocalHeight(*parent, heightParent ? yPosOffSet : 0.f);
  }
  for (TrafficLightController* light : GetComponentsInChildren<TrafficLightController>(true))
    SetLocalHeight(light->transform(), 0.f);
  // Comes last, so an object with "Road" in its name, such as "DoubleRoad1", ends at local height
  // 0 even if an earlier step raised it.
  ResetRoadYPosOnGivenTransform(transform());
}

void TrafficLevelHelper::ResetRoadYPosOnGivenTransform(gw::Transform& possibleParent) {
  ForEachDescendant(possibleParent, [](gw::Transform& object) {
    if (NameContains(object, kRoad)) SetLocalHeight(object, 0.f);
  });
}
