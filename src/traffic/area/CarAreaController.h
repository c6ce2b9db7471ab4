// One lane of a level: the convoy of cars parented under this object, the path targets they drive along,
// the light that may hold them back and the road blocks cleared once they have left. The area picks the
// head of the convoy, releases every car together when triggered, spends a move of the level's budget per
// release, and plays the drivers' happy and angry emojis.
#pragma once

#include <vector>
#include "flow/camera/FramedContent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/MethodList.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "traffic/common/TrafficEnums.h"
#include "traffic/common/Triggerable.h"

namespace gw {
class GameObject;
class Transform;
}  // namespace gw
class PlayManager;
class VfxManager;

class CarController;
class TrafficLightController;

class CarAreaController : public Triggerable, public FramedContent {
 public:
  // Another car standing closer than this straight ahead takes the head of the convoy away.
  static constexpr float kHeadCheckDistance = 2.5f;
  static constexpr float kHeadCheckAngle = 91.f;
  static constexpr float kIdleCheckPeriod = 3.f;
  static constexpr float kMaxAngerOffset = 10.f;
  static constexpr float kDefaultWaitTimeToAnger = 5.f;  // without an effect service
  static constexpr float kDepartureEmojiDelay = 0.1f;
  static constexpr float kMinRemoveBlockDelay = 0.05f;
  static constexpr float kConvoySpacing = 1.25f;

  // Axis flags of SetAllCarDistance.
  enum Axis { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

  static void Fields(gw::FieldList<CarAreaController>& f);

  // The turning points of the convoy's route (the last target lies off the screen).
  void AddFramedPoints(std::vector<gw::Vector3>& points) const override;
  static void Methods(gw::MethodList<CarAreaController>& m);

  // Remembers a given light, then releases the convoy unless it waits for a light that is not green.
  void TriggerEvent(TrafficLightController* _trafficLightController);
  // Releases every car of the convoy; every release that happens spends a move.
  void MoveTheConvoy();
  void SetGreenLightTrue() { isGreenLightOn = true; }
  void SetGreenLightFalse() { isGreenLightOn = false; }
  // The last car of the list flagged as head, or null.
  CarController* GetHeadOfConvoy() const;
  void SetHeadOfConvoy();
  void UpdateDirectionArrow(InitPathIndicatorDirection direction);
  void UpdateDirectionArrowForAll();
  // Back to the light of level start, which closes again if it is open.
  void ResetTrafficLight();
  void SetInitTrafficLightController(TrafficLightController* initLightController);
  void SetDirIndicatorToDefault() { initPathIndicatorDirection = defaultPathIndicatorDirection; }
  const std::vector<gw::Ref<CarController>>& GetCarControllers() const { return carControllers; }
  void TeleportTheConvoyToTarget();
  // Lays the cars out 1.25 apart along one local axis; a mix of axes is a std::out_of_range naming "axis".
  void SetAllCarDistance(int axis, bool isNegative, float yOffset);
  void TriggerConnectedAreas();
  // Deactivates the road blocks and rescans the navigation graph (a delayed call by this name).
  void RemoveBlocks();
  // Whether the ray ahead of the first car meets neither a car nor a road obstacle.
  bool CheckFrontOfCar() const;

  bool showEmoji = false;
  bool isHaveLight = false;
  bool setHeadOfConvoyOnLevelLoad = true;
  InitPathIndicatorDirection initPathIndicatorDirection = InitPathIndicatorDirection::ToForward;
  float removeBlockDelay = 1.5f;
  float carAreaTriggerDelay = 0.75f;
  gw::Ref<TrafficLightController> trafficLightController;
  std::vector<gw::Ref<gw::Transform>> targets;
  std::vector<gw::Ref<Triggerable>> triggerableList;
  bool developerMode = false;
  std::vector<gw::Ref<CarController>> carControllers;
  std::vector<gw::Ref<gw::GameObject>> blockList;
  gw::Ref<VfxManager> vfxManager;
  gw::Ref<PlayManager> playManager;
  bool canMove = false;
  bool shouldShowNegativeEmoji = false;
  bool isGreenLightOn = false;
  float nonMoveWaitTimeCounter = 0.f;
  float angerTimeRandOffset = 0.f;
  gw::Ref<TrafficLightController> initTrafficLightController;
  InitPathIndicatorDirection defaultPathIndicatorDirection = InitPathIndicatorDirection::ToForward;
  float tempTime = 0.f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetCarControllerList();
  bool IsAnyCarInFront(const CarController& car) const;
  // The first car of the list, or null (with a warning, once) when the convoy is empty.
  CarController* FirstCar() const;
  void DecreaseMoveCount();
  void HandleConvoyAngerOnWaiting();
  void IdleCheck();
  gw::Routine ShowEmojiWithDelay(bool shouldShowEmoji, gw::Ref<CarController> carController, float delayTime);

  mutable bool warnedEmpty_ = false;
};
