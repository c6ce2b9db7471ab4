/*
 * Places a row in a fixed order: find the template, clear the old row, work out start and step,
 * then make the copies. parentObject ties one call to the next: it is written at the end of
 * SpawnObjects and read by ClearPreviousRow in the following call, so the old row is found even if
 * targetParentToTransfer has changed in between.
 */
#include "traffic/leveltools/ObjectSpawner.h"

#include <string>

#include "core/installers/GameObjListSO.h"
#include "platform/log/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

std::string ElementName(LevelElement element) {
  for (const gw::EnumEntry& entry : gw::EnumNames<LevelElement>::Get()) {
    if (entry.value == static_cast<int>(element)) return std::string(entry.name);
  }
  // A value without a name is shown as its number, so the warning still tells which element was
  // asked for.
  return std::to_string(static_cast<int>(element));
}

}  // namespace

void ObjectSpawner::Fields(gw::FieldList<ObjectSpawner>& f) {
  f.field("elementToSpawn", &ObjectSpawner::elementToSpawn);
  f.field("initSpawnPoint", &ObjectSpawner::initSpawnPoint);
  f.field("targetParentToTransfer", &ObjectSpawner::targetParentToTransfer);
  f.field("numberOfObjectsToSpawn", &ObjectSpawner::numberOfObjectsToSpawn);
  f.field("distanceBetweenObjects", &ObjectSpawner::distanceBetweenObjects);
  f.field("spawnedObjRot", &ObjectSpawner::spawnedObjRot);
  f.field("spawnedObjScale", &ObjectSpawner::spawnedObjScale);
  f.field("spawnDirection", &ObjectSpawner::spawnDirection);
  f.field("updateSpawnOnValueChange", &ObjectSpawner::updateSpawnOnValueChange);
  f.field("clearPreviouslyParent", &ObjectSpawner::clearPreviouslyParent);
  f.field("levelElementContainer", &ObjectSpawner::levelElementContainer);
  f.field("isTransferred", &ObjectSpawner::isTransferred);
  f.field("parentObject", &ObjectSpawner::parentObject);
}

const gw::GameObject* ObjectSpawner::ElementTemplate() const {
  if (!levelElementContainer) return nullptr;
  // The enum value is the list index, so the container must keep the order of LevelElement:
  // BlueCar = 3 takes the fourth entry. A negative value turns into a huge index and fails the
  // bound check like one that is too large.
  const auto index = static_cast<size_t>(elementToSpawn);
  const auto& list = levelElementContainer->gameObjects;
  return index < list.size() ? list[index].get() : nullptr;
}

gw::Vector3 ObjectSpawner::StepDirection() const {
  const gw::Transform& origin = initSpawnPoint ? *initSpawnPoint : transform();
  switch (spawnDirection) {
    case SpawnDirection::SpawnToLeft:
      return -origin.right();
    case SpawnDirection::SpawnToRight:
      return origin.right();
    case SpawnDirection::SpawnToForward:
      return origin.forward();
    case SpawnDirection::SpawnToBack:
      return -origin.forward();
  }
  // Reached only by a value outside the enum; every copy then lands on the start point.
  return gw::Vector3::zero();
}

void ObjectSpawner::ClearPreviousRow() {
  if (!clearPreviouslyParent || !parentObject) return;
  // A copy: destroying a child changes the list.
  const std::vector<gw::Transform*> previous = parentObject->transform().children();
  for (gw::Transform* child : previous) gw::DestroyImmediate(child->gameObject());
}

std::vector<gw::GameObject*> ObjectSpawner::SpawnObjects() {
  const gw::GameObject* element = ElementTemplate();
  // Tested before anything is cleared, so a missing template leaves the previous row standing.
  if (!element) {
    gw::Debug::LogWarning("The object spawner '" + name() + "' has no template for " +
                          ElementName(elementToSpawn));
    return {};
  }
  ClearPreviousRow();
  gw::Transform& parent = targetParentToTransfer ? *targetParentToTransfer : transform();
  const gw::Vector3 start = initSpawnPoint ? initSpawnPoint->position() : transform().position();
  const gw::Vector3 step = StepDirection() * distanceBetweenObjects;
  std::vector<gw::GameObject*> row;
  // The first copy stands on the start point itself. With a distance of 2 along (1, 0, 0) from the
  // origin, i = 2 lands at (4, 0, 0) and its name ends in "_3". A count of zero or less places
  // nothing, yet the old row may already be gone.
  for (int i = 0; i < numberOfObjectsToSpawn; ++i) {
    gw::GameObject& copy = gw::Instantiate(*element, start + step * static_cast<float>(i),
                                           gw::Quaternion::Euler(spawnedObjRot), &parent);
    copy.SetName(element->name() + "_" + std::to_string(i + 1));
    // This scale is local, so a scaled parent also scales the copies.
    copy.transform().SetLocalScale(spawnedObjScale);
    row.push_back(&copy);
  }
  parentObject = &parent.gameObject();
  isTransferred = targetParentToTransfer != nullptr;
  return row;
}
