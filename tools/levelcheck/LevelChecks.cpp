/*
 * Inspects a freshly built level and the shared game data, and returns what is wrong as lines of
 * text, an empty list meaning nothing was found. CheckLevel makes a Checker, which measures the
 * road pieces once and then walks the car areas, lights and keys, with the framing check last. The
 * checks add to one problem list and carry on after a failure, so a single run reports as much as
 * it can. Routes are tested as straight legs between targets, taps by casting a ray through the
 * main camera, and framing through the play camera's resting view. CheckGameData works apart from
 * this, on the containers found in the current world.
 */
#include "levelcheck/LevelChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>

#include "flow/camera/CameraController.h"
#include "flow/camera/FramedContent.h"
#include "flow/camera/LevelFraming.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/game/GameManager.h"
#include "levelcheck/LevelSession.h"
#include "platform/math/Bounds.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/World.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/detection/ColliderDetector.h"
#include "traffic/light/TrafficLightController.h"
#include "traffic/locks/LightUnlockKey.h"

namespace levelcheck {
namespace {

// Route samples closer than this to a road piece's edge still count as on the road (a car's half width).
constexpr float kRoadTolerance = 0.05f;
// The spacing aimed at between tested points on a route leg, in world units.
constexpr float kSampleStep = 0.25f;
// How close to a route a key must lie for a car's front detector to sweep over it.
constexpr float kKeyReach = 0.6f;
// A level whose content spans less than this share of the safe area both ways leaves most of it empty
// (a box of a third by a third leaves nine tenths of it).
constexpr float kLeastFill = 0.35f;
// Viewport slack for points the fit places exactly on the safe area's edge.
constexpr float kEdgeSlack = 1e-3f;

// A stream drops trailing zeros, so a speed of 0 reads "0", where std::to_string would give
// "0.000000".
std::string SpeedText(float speed) {
  std::ostringstream text;
  text << speed;
  return text.str();
}

// Holds the state of one pass over one level. The session is only borrowed and must outlive the
// checker, and Run hands its problem list away, so a checker serves a single Run.
class Checker {
 public:
  explicit Checker(LevelSession& session) : session_(session), camera_(gw::Camera::main()) {
    for (auto* renderer : session.level().GetComponentsInChildren<gw::MeshRenderer>(true)) {
      if (renderer->gameObject().name() == "Road") roads_.push_back(WorldBox(renderer->transform()));
    }
  }

  std::vector<std::string> Run() {
    // Errors from the build come first, since a later problem may be no more than their
    // consequence.
    for (const std::string& line : session_.LogLines("error")) Problem("the level's build logged " + line);
    if (!camera_) Problem("the play scene has no main camera");
    if (roads_.empty()) Problem("the level has no road pieces named \"Road\"");
    const auto areas = session_.level().GetComponentsInChildren<CarAreaController>(true);
    const auto lights = session_.level().GetComponentsInChildren<TrafficLightController>(true);
    const auto keys = session_.level().GetComponentsInChildren<LightUnlockKey>(true);
    if (areas.empty()) Problem("the level has no car areas");
    for (CarAreaController* area : areas) CheckArea(*area);
    for (TrafficLightController* light : lights) CheckLight(*light, keys);
    for (LightUnlockKey* key : keys) CheckKey(*key, areas);
    CheckFraming(areas, lights);
    return std::move(problems_);
  }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  // Builds a slash-separated path from the object upwards, leaving out the topmost ancestor: a car
  // under Level/CarAreas/North is named "CarAreas/North/" plus its own name when Level has no
  // parent. An object without a parent keeps its bare name.
  static std::string Name(const gw::GameObject& object) {
    std::string path = object.name();
    for (const gw::Transform* t = object.transform().parent(); t && t->parent(); t = t->parent())
      path = t->gameObject().name() + "/" + path;
    return path;
  }

  // The world box of a local box (a unit cube by default) drawn with this transform.
  static gw::Bounds WorldBox(const gw::Transform& t,
                             const gw::Bounds& local = {gw::Vector3::zero(), gw::Vector3::one()}) {
    // Starting from inverted infinities lets the first corner set both ends, wherever the box
    // lies.
    gw::Vector3 lo{INFINITY, INFINITY, INFINITY};
    gw::Vector3 hi{-INFINITY, -INFINITY, -INFINITY};
    // The three low bits of i pick the sign on each axis, so 5 is +x, -y, +z. All eight corners
    // are needed because a rotated transform can make any of them the extreme one.
    for (int i = 0; i < 8; ++i) {
      const gw::Vector3 corner{(i & 1) ? local.extents.x : -local.extents.x,
                               (i & 2) ? local.extents.y : -local.extents.y,
                               (i & 4) ? local.extents.z : -local.extents.z};
      const gw::Vector3 p = t.TransformPoint(local.center + corner);
      lo = gw::Vector3::Min(lo, p);
      hi = gw::Vector3::Max(hi, p);
    }
    gw::Bounds box;
    box.SetMinMax(lo, hi);
    return box;
  }

  // Compares x and z only, so the height of a point above or below the road doesn't matter. With
  // the tolerance, a piece that ends at x = 1 still accepts a point at x = 1.04.
  bool OnRoad(gw::Vector3 p) const {
    return std::any_of(roads_.begin(), roads_.end(), [&](const gw::Bounds& road) {
      const gw::Vector3 lo = road.min();
      const gw::Vector3 hi = road.max();
      return p.x >= lo.x - kRoadTolerance && p.x <= hi.x + kRoadTolerance && p.z >= lo.z - kRoadTolerance &&
             p.z <= hi.z + kRoadTolerance;
    });
  }

  // The screen's edges count as inside. Without a camera the answer is true, so the checks for
  // things standing off the screen stay quiet and Run's own line reports the missing camera.
  bool OnScreen(gw::Vector3 world) const {
    if (!camera_) return true;
    const gw::Vector3 p = camera_->WorldToScreenPoint(world);
    return p.x >= 0.f && p.y >= 0.f && p.x <= static_cast<float>(gw::Screen::width()) &&
           p.y <= static_cast<float>(gw::Screen::height());
  }

  // Whether a tap where the camera shows `point` reaches `target` first (as the tap loop casts).
  bool TapReaches(gw::Vector3 point, const gw::GameObject& target) const {
    if (!camera_) return false;
    const gw::Vector3 screen = camera_->WorldToScreenPoint(point);
    gw::RaycastHit hit;
    if (!gw::Physics::Raycast(camera_->ScreenPointToRay(screen), hit, gw::Physics::kInfinity,
                              gw::Physics::kDefaultRaycastLayers))
      return false;
    // The hit must be on the target object itself; a hit on its parent, its child or anything in
    // front counts as not reaching it.
    return hit.transform && &hit.transform->gameObject() == &target;
  }

  // The route a car drives from where it stands: straight to each target in turn.
  static std::vector<gw::Vector3> Route(const CarController& car, const CarAreaController& area) {
    // The car's own position always comes first, so the route is never empty and callers may read
    // front() even when the area has no targets. Unset targets are left out.
    std::vector<gw::Vector3> route{car.transform().position()};
    for (const auto& target : area.targets) {
      if (target) route.push_back(target->position());
    }
    return route;
  }

  // Checks the area's own references, then each car in its convoy, then whether the player can see
  // and tap the head car.
  void CheckArea(CarAreaController& area) {
    const std::string name = Name(area.gameObject());
    if (area.carControllers.empty()) Problem(name + ": the car area holds no car");
    if (area.targets.empty()) Problem(name + ": the convoy has no target to drive to");
    for (size_t i = 0; i < area.targets.size(); ++i) {
      if (!area.targets[i]) Problem(name + ": target " + std::to_string(i) + " is missing");
    }
    if (area.isHaveLight && !area.trafficLightController)
      Problem(name + ": the convoy waits for a light but names none");
    for (const auto& car : area.carControllers) {
      if (!car) {
        Problem(name + ": a convoy entry is missing");
        continue;
      }
      CheckCar(*car, area);
    }
    // The head can be null. That is reported only for a convoy with entries, since an empty one
    // already has its own problem above.
    CarController* head = area.GetHeadOfConvoy();
    if (!head && !area.carControllers.empty()) Problem(name + ": the convoy has no head car");
    if (head && !TapReaches(head->transform().position(), head->gameObject()))
      Problem(name + ": a tap on the head car " + head->name() + " does not reach it");
    if (head && !OnScreen(head->transform().position()))
      Problem(name + ": the head car stands off the screen");
    // The reverse of the other screen checks: here being visible is the problem, because a car
    // must have left the screen by the time it reaches its last target.
    if (!area.targets.empty() && area.targets.back() && OnScreen(area.targets.back()->position()))
      Problem(name + ": the final target is on the screen; cars should drive off it");
  }

  // Checks the parts a car refers to, then its route through the area's targets. Missing parts
  // don't end the check, so each later step tests a reference before using it.
  void CheckCar(const CarController& car, const CarAreaController& area) {
    const std::string name = Name(car.gameObject());
    auto missing = [&](bool ok, const char* what) {
      if (!ok) Problem(name + ": " + what + " is missing");
    };
    missing(car.carModelTr.get() != nullptr, "the model (\"_CarModel\")");
    missing(car.crashVfxRefTr.get() != nullptr, "the crash effect marker");
    missing(car.goldVfxRefTr.get() != nullptr, "the out-of-screen effect marker");
    missing(car.emojiCanvasGroup.get() != nullptr, "the emoji bubble");
    missing(car.dummyCar.get() != nullptr, "the look-ahead dummy");
    missing(car.vehicleMovementController.get() != nullptr, "the movement controller");
    missing(car.aiPath.get() != nullptr, "the path follower");
    // Written as "not above 0" so that a NaN speed is caught along with zero and negative ones.
    if (car.aiPath && !(car.aiPath->speed > 0.f))
      Problem(name + ": the path follower's speed is " + SpeedText(car.aiPath->speed) +
              "; a car needs a speed above 0 to drive");
    missing(car.gameObject().GetComponentInChildren<ColliderDetector>() != nullptr, "the front detector");
    missing(car.CompareTag(ColliderDetector::kVehicleTag), "the \"Vehicle\" tag");
    if (car.initPathDirIndicators.size() != static_cast<size_t>(kPathIndicatorDirectionCount))
      Problem(name + ": carries " + std::to_string(car.initPathDirIndicators.size()) + " arrows, not 13");
    // Goes through pointers to the three lists, so none of them is copied.
    for (const auto& list : {&car.happyEmojis, &car.sadEmojis, &car.initPathDirIndicators}) {
      if (std::any_of(list->begin(), list->end(), [](const auto& e) { return !e; }))
        Problem(name + ": a listed picture or arrow is missing");
    }
    if (car.happyEmojis.empty() || car.sadEmojis.empty()) Problem(name + ": has no happy or no sad emoji");
    // The start is tested by itself; each leg below then tests only the points after its first,
    // which the start or the previous leg has covered.
    const std::vector<gw::Vector3> route = Route(car, area);
    if (!OnRoad(route.front())) Problem(name + ": stands off the road");
    for (size_t i = 1; i < route.size(); ++i) {
      const gw::Vector3 a = route[i - 1];
      const gw::Vector3 b = route[i];
      // A leg of 1.1 units gives 4 samples, 0.275 apart, the last on the target. The minimum of 1
      // keeps a leg shorter than the step from going untested and keeps the division below away
      // from zero.
      const int samples = std::max(1, static_cast<int>((b - a).magnitude() / kSampleStep));
      for (int s = 1; s <= samples; ++s) {
        const gw::Vector3 p = gw::Vector3::Lerp(a, b, static_cast<float>(s) / static_cast<float>(samples));
        if (OnRoad(p)) continue;
        Problem(name + ": the route to target " + std::to_string(i - 1) + " leaves the road");
        // One problem per leg is enough; the next leg is still tested.
        break;
      }
    }
  }

  // Checks the light's parts, its padlock, whether it can be seen and tapped, and how near the
  // convoys it serves are waiting. It needs the level's full key list to find a key for a padlock.
  void CheckLight(const TrafficLightController& light, const std::vector<LightUnlockKey*>& keys) {
    const std::string name = Name(light.gameObject());
    if (!light.blockArm) Problem(name + ": the barrier arm is missing");
    if (!light.stopCheckCollider) Problem(name + ": the stop barrier is missing");
    if (!light.distanceCheckRef) Problem(name + ": the queue reference point is missing");
    if (light.stopCheckCollider && !light.stopCheckCollider->CompareTag(ColliderDetector::kRoadObstacleTag))
      Problem(name + ": the stop barrier is not tagged \"RoadObstacle\"");
    if (light.greenLightList.empty() || light.redLightList.empty())
      Problem(name + ": has no green or no red lamp");
    // A key counts when its connectedLight is this very light. Whether a convoy can collect that
    // key is tested separately in CheckKey.
    if (light.isLocked) {
      if (!light.lockObject) Problem(name + ": is padlocked but has no padlock");
      const bool keyed = std::any_of(keys.begin(), keys.end(), [&](const LightUnlockKey* key) {
        return key->connectedLight.get() == &light;
      });
      if (!keyed) Problem(name + ": is padlocked and no key unlocks it");
    }
    if (!TapReaches(light.transform().position(), light.gameObject()))
      Problem(name + ": a tap on the light does not reach it");
    if (!OnScreen(light.transform().position())) Problem(name + ": stands off the screen");
    // Either area may be unset, and an area without a head car is passed over. A light without its
    // reference point has been reported above and gets no distance check.
    for (const auto* area :
         {light.targetCarAreaController.get(), light.secondTargetCarAreaController.get()}) {
      if (!area || !light.distanceCheckRef) continue;
      const CarController* head = area->GetHeadOfConvoy();
      // The head must wait closer than the connect distance; exactly at it already counts as too
      // far.
      if (head && (head->transform().position() - light.distanceCheckRef->position()).magnitude() >=
                      CarController::kLightConnectDistance)
        Problem(name + ": the head of " + area->name() + " waits too far from the light to tap through it");
    }
  }

  // Returns at the first leg of any car's route that passes near enough, so the closing problem is
  // reached only when no route comes close. A car with no set targets has no legs and can't
  // collect the key.
  void CheckKey(const LightUnlockKey& key, const std::vector<CarAreaController*>& areas) {
    const std::string name = Name(key.gameObject());
    if (!key.connectedLight) Problem(name + ": the key unlocks no light");
    const gw::Vector3 at = key.transform().position();
    for (const CarAreaController* area : areas) {
      for (const auto& car : area->carControllers) {
        if (!car) continue;
        const std::vector<gw::Vector3> route = Route(*car, *area);
        for (size_t i = 1; i < route.size(); ++i) {
          // Height is dropped from all three points, so a key floating above the road is measured
          // by its distance on the ground.
          const gw::Vector3 a{route[i - 1].x, 0.f, route[i - 1].z};
          const gw::Vector3 b{route[i].x, 0.f, route[i].z};
          const gw::Vector3 p{at.x, 0.f, at.z};
          const gw::Vector3 ab = b - a;
          // Finds the nearest point on the leg as a share t of its length. For a leg from x = 0 to
          // x = 10 and a key at x = 4, z = 0.5, t is 40 / 100 = 0.4 and the distance 0.5, within
          // reach. Clamping stops the leg at its ends, and the small minimum avoids dividing by
          // zero when two points coincide.
          const float t =
              std::clamp(gw::Vector3::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f), 0.f, 1.f);
          if ((a + ab * t - p).magnitude() < kKeyReach) return;
        }
      }
    }
    Problem(name + ": no convoy drives over the key");
  }

  // The play view: where the camera rests once its opening move is over.
  struct PlayView {
    gw::Vector3 position, right, up;
    float size = 1.f;
    float aspect = 1.f;
    LevelFraming::SafeArea safe;
    // Maps a world point to 0..1 across the view, with 0.5 in the middle; depth is dropped. Size
    // is half the view's height: with size 5 and aspect 0.5 the view is 10 high and 5 wide, so a
    // point 2.5 up and 1 right of the centre gives x = 0.7, y = 0.75.
    gw::Vector3 Viewport(gw::Vector3 p) const {
      const gw::Vector3 d = p - position;
      return {0.5f + gw::Vector3::Dot(d, right) / (2.f * size * aspect),
              0.5f + gw::Vector3::Dot(d, up) / (2.f * size), 0.f};
    }
    bool Inside(gw::Vector3 v) const {
      return v.x >= safe.left - kEdgeSlack && v.x <= safe.right + kEdgeSlack &&
             v.y >= safe.bottom - kEdgeSlack && v.y <= safe.top + kEdgeSlack;
    }
  };

  // Takes the lens from the rig's play camera and not from camera_, the main camera the tap checks
  // use. The result is a copy of the pose at this moment; it is empty when the rig or its play
  // camera is missing.
  static std::optional<PlayView> FindPlayView() {
    const auto* rig = gw::FindObjectOfType<CameraController>();
    if (!rig || !rig->playCamera) return std::nullopt;
    const gw::Transform& lens = rig->playCamera->transform();
    return PlayView{lens.position(),
                    lens.right(),
                    lens.up(),
                    rig->playCamera->orthographicSize,
                    static_cast<float>(gw::Screen::width()) / static_cast<float>(gw::Screen::height()),
                    rig->SafeArea()};
  }

  // Every drawn corner of what the player must see lies in the safe area below the top bar, and the
  // content spans most of that area one way or the other.
  void CheckFraming(const std::vector<CarAreaController*>& areas,
                    const std::vector<TrafficLightController*>& lights) {
    const std::optional<PlayView> view = FindPlayView();
    if (!view) {
      Problem("the play scene has no camera rig with a play camera");
      return;
    }
    // The extent of all framed content in viewport units, widened by each call of framed below.
    gw::Vector3 lo{INFINITY, INFINITY, 0.f};
    gw::Vector3 hi{-INFINITY, -INFINITY, 0.f};
    // Reports a name at most once however many of its points lie outside, yet still measures them
    // all for the fill check. An empty point list reports nothing.
    auto framed = [&](const std::string& name, const std::vector<gw::Vector3>& points) {
      bool inside = true;
      for (const gw::Vector3& p : points) {
        const gw::Vector3 v = view->Viewport(p);
        lo = gw::Vector3::Min(lo, v);
        hi = gw::Vector3::Max(hi, v);
        inside = inside && view->Inside(v);
      }
      if (!inside) Problem(name + ": leaves the safe area below the top bar");
    };
    for (const CarAreaController* area : areas) {
      for (const auto& car : area->carControllers) {
        if (car) framed(Name(car->gameObject()), LevelFraming::DrawnCorners(car->gameObject()));
      }
      std::vector<gw::Vector3> turns;  // where its cars turn, the last target lying off the screen
      area->AddFramedPoints(turns);
      framed(Name(area->gameObject()) + ": a turn of its route", turns);
    }
    for (const TrafficLightController* light : lights)
      framed(Name(light->gameObject()), LevelFraming::DrawnCorners(light->gameObject()));
    // A level without an "Obstacles" child is accepted. For moving obstacles the points they add
    // are framed along with their drawn corners.
    if (const gw::Transform* obstacles = session_.level().transform().Find("Obstacles")) {
      for (const gw::Transform* obstacle : obstacles->children()) {
        std::vector<gw::Vector3> points = LevelFraming::DrawnCorners(obstacle->gameObject());
        for (const auto* moving : obstacle->gameObject().GetComponentsInChildren<FramedContent>())
          moving->AddFramedPoints(points);
        framed(Name(obstacle->gameObject()), points);
      }
    }
    // No point was framed, so the extent is still inverted and infinite, and the shares below
    // would have no meaning.
    if (hi.x < lo.x) return;
    // Content from 0.3 to 0.5 in a safe area from 0.1 to 0.9 fills 0.2 / 0.8 = 25% of its width.
    const float width = (hi.x - lo.x) / (view->safe.right - view->safe.left);
    const float height = (hi.y - lo.y) / (view->safe.top - view->safe.bottom);
    // Both shares must be small, so a long, narrow level passes when it fills one direction well
    // enough.
    if (width < kLeastFill && height < kLeastFill)
      Problem("the level leaves most of the screen empty: its content spans " + Percent(width) +
              " of the safe area's width and " + Percent(height) + " of its height");
  }

  // Rounds to a whole percent, so a share of 0.347, which is below the limit, reads "35%".
  static std::string Percent(float share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.f))) + "%";
  }

  LevelSession& session_;
  const gw::Camera* camera_;
  // World boxes of the road pieces, measured once in the constructor; a piece moved later would
  // not be noticed.
  std::vector<gw::Bounds> roads_;
  std::vector<std::string> problems_;
};

}  // namespace

// Expects a session whose level has just been built and not yet played, since cars are judged from
// where they stand.
std::vector<std::string> CheckLevel(LevelSession& session) {
  return Checker(session).Run();
}

// Reads the world through global lookups, so the session must be alive even though it isn't used
// by name. A missing manager or container adds no problem here.
std::vector<std::string> CheckGameData(LevelSession& /*session: its world is the current one*/) {
  std::vector<std::string> problems;  // scenes that failed to load are among the build's logged errors
  if (const auto* data = gw::FindObjectOfType<DataManager>(); data && data->levelSoContainer) {
    const LevelSOContainer& list = *data->levelSoContainer;
    if (list.LevelSOList.empty())
      problems.push_back(list.assetPath() + ": at /fields/LevelSOList: the list has no level");
    // Indexes count from 0, matching the place in the data file that the message points to.
    for (size_t i = 0; i < list.LevelSOList.size(); ++i) {
      if (!list.LevelSOList[i])
        problems.push_back(list.assetPath() + ": at /fields/LevelSOList/" + std::to_string(i) +
                           ": no level (null)");
    }
  }
  if (const auto* game = gw::FindObjectOfType<GameManager>(); game && game->levelCoinContainer) {
    const LevelCoinContainer& coins = *game->levelCoinContainer;
    for (size_t i = 0; i < coins.LevelCoinList.size(); ++i) {
      // A reward of 0 is accepted; only negative amounts are reported.
      if (coins.LevelCoinList[i] < 0)
        problems.push_back(coins.assetPath() + ": at /fields/LevelCoinList/" + std::to_string(i) +
                           ": a reward of " + std::to_string(coins.LevelCoinList[i]) +
                           " gold; rewards are 0 or more");
    }
    if (coins.InfiniteCoinAmount < 0)
      problems.push_back(coins.assetPath() + ": at /fields/InfiniteCoinAmount: a reward of " +
                         std::to_string(coins.InfiniteCoinAmount) + " gold; rewards are 0 or more");
  }
  return problems;
}

}  // namespace levelcheck
