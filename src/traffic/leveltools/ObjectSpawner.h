// The level author's row placer: `numberOfObjectsToSpawn` copies of one level element template (from
// `levelElementContainer`, indexed by `LevelElement`) laid out `distanceBetweenObjects` apart from
// `initSpawnPoint` (this object without one) along `spawnDirection` of the spawn point's own axes, with
// `spawnedObjRot` and `spawnedObjScale`, under `targetParentToTransfer` (this object without one). The
// parent that received the last row is `parentObject`; with `clearPreviouslyParent` everything under that
// previous parent is removed first, so re-placing after a change (`updateSpawnOnValueChange`) replaces
// the row instead of adding a second one.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
class Transform;
}  // namespace gw
class GameObjListSO;

enum class LevelElement {
  RedCar = 0,
  GreenCar = 1,
  OrangeCar = 2,
  BlueCar = 3,
  PinkCar = 4,
  WhiteCar = 5,
  NavyBlueCar = 6,
  PurpleCar = 7,
  Path1Node = 8,
  Path2Node = 9,
  Path3Node = 10,
  Path4Node = 11,
  DoubleRoad1 = 12,
  DoubleRoad2 = 13,
  DoubleRoad3 = 14,
  SingleRoad1 = 15,
};

template <>
struct gw::EnumNames<LevelElement> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {
        {0, "RedCar"},       {1, "GreenCar"},     {2, "OrangeCar"},    {3, "BlueCar"},
        {4, "PinkCar"},      {5, "WhiteCar"},     {6, "NavyBlueCar"},  {7, "PurpleCar"},
        {8, "Path1Node"},    {9, "Path2Node"},    {10, "Path3Node"},   {11, "Path4Node"},
        {12, "DoubleRoad1"}, {13, "DoubleRoad2"}, {14, "DoubleRoad3"}, {15, "SingleRoad1"}};
    return kNames;
  }
};

enum class SpawnDirection { SpawnToLeft = 0, SpawnToRight = 1, SpawnToForward = 2, SpawnToBack = 3 };

template <>
struct gw::EnumNames<SpawnDirection> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {
        {0, "SpawnToLeft"}, {1, "SpawnToRight"}, {2, "SpawnToForward"}, {3, "SpawnToBack"}};
    return kNames;
  }
};

class ObjectSpawner : public gw::Behaviour {
 public:
  static void Fields(gw::FieldList<ObjectSpawner>& f);

  LevelElement elementToSpawn = LevelElement::RedCar;
  gw::Ref<gw::Transform> initSpawnPoint;
  gw::Ref<gw::Transform> targetParentToTransfer;
  int numberOfObjectsToSpawn = 10;
  float distanceBetweenObjects = 2.f;
  gw::Vector3 spawnedObjRot;
  gw::Vector3 spawnedObjScale{1.f, 1.f, 1.f};
  SpawnDirection spawnDirection = SpawnDirection::SpawnToLeft;
  bool updateSpawnOnValueChange = false;
  bool clearPreviouslyParent = false;
  gw::Ref<GameObjListSO> levelElementContainer;
  bool isTransferred = true;
  gw::Ref<gw::GameObject> parentObject;

  // Places the row and returns its objects, named after the template with their place in the row
  // ("Car_Red_1"...). Nothing is placed (a warning says why) without a container entry for the element.
  std::vector<gw::GameObject*> SpawnObjects();
  // The template of `elementToSpawn`, or null.
  const gw::GameObject* ElementTemplate() const;
  // The unit step of the row in world space.
  gw::Vector3 StepDirection() const;

 private:
  void ClearPreviousRow();
};
