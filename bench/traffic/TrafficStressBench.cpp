// The whole traffic game under load, as a frame of the play scene costs it: convoys of ten cars each, on
// side-by-side lanes, all released at once and driving towards targets far ahead, with every system the
// shipped play scene runs (path followers, front detectors and look-ahead dummies in the physics steps,
// per-car animations and tweens, emoji canvases in the UI layout, exhaust particles). One iteration is one
// frame of 1/60 s; the frames-per-second counter is simulated frames per second of wall time.
//
// BM_TrafficFloor is what the same frame costs at the least: the same cars' colliders in a bare Bullet
// world, moved as the cars move, stepped as often and asked as many ray casts per step as the game asks,
// with the trigger overlaps read from the manifolds, and no game objects, canvases or callbacks. The
// ratio BM_TrafficFrame / BM_TrafficFloor at one car count is our overhead over the physics.
//
// Every case counts the allocations made per frame (operator new, counted by AllocationCounter.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "AllocationCounter.h"
#include "flow/level/ProjectContext.h"
#include "levelcheck/LevelSession.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"
#include "traffic/detection/ColliderDetector.h"

namespace {

constexpr int kCarsPerConvoy = 10;
constexpr float kLaneSpacing = 1.6f;
constexpr float kQueueSpacing = 1.25f;
constexpr float kTargetDistance = 600.f;  // far enough to drive through the whole measurement
const char* const kColors[] = {"Blue",   "Green",    "Pink",   "Red",   "White",
                               "Orange", "NavyBlue", "Purple", "Yellow"};

// Replaces the level with `cars` cars in convoys of ten, built from the shipped templates and injected as
// the environment generator injects a level, and runs their first frame.
std::vector<CarAreaController*> PlaceStressLevel(levelcheck::LevelSession& session, int cars) {
  gw::World& world = session.runtime().world();
  world.Destroy(session.level());
  session.RunFrames(1);
  gw::AssetDatabase& assets = session.runtime().assets();
  const gw::GameObject& areaTemplate = assets.LoadTemplate("templates/traffic/CarArea.json");
  gw::DiContainer& container = *gw::FindObjectOfType<ProjectContext>()->sceneContainer();
  std::vector<CarAreaController*> areas;
  {
    gw::World::AwakeBarrier barrier(world);
    gw::GameObject& root = gw::GameObject::Create("StressLevel");
    const int convoys = cars / kCarsPerConvoy;
    for (int c = 0; c < convoys; ++c) {
      const float x = (static_cast<float>(c) - static_cast<float>(convoys - 1) * 0.5f) * kLaneSpacing;
      gw::GameObject& area = world.Instantiate(areaTemplate, &root.transform());
      area.SetName("Convoy" + std::to_string(c));
      area.transform().SetPosition({x, 0.f, 0.f});
      gw::GameObject& target = gw::GameObject::Create("Target" + std::to_string(c));
      target.transform().SetParent(&root.transform(), false);
      target.transform().SetPosition({x, 0.f, kTargetDistance});
      auto* controller = area.GetComponent<CarAreaController>();
      controller->targets.emplace_back(&target.transform());
      const std::string color = kColors[c % std::size(kColors)];
      const gw::GameObject& carTemplate = assets.LoadTemplate("templates/vehicles/Car_" + color + ".json");
      for (int i = 0; i < kCarsPerConvoy; ++i) {
        gw::GameObject& car = world.Instantiate(carTemplate, &area.transform());
        car.transform().SetLocalPosition({0.f, 0.f, -kQueueSpacing * static_cast<float>(i)});
      }
      areas.push_back(controller);
    }
    for (const std::string& problem : container.InjectTree(root)) gw::Debug::LogError(problem);
  }
  session.RunFrames(2);  // the cars' first frame
  return areas;
}

// The stress level with every convoy released and driving.
std::vector<CarAreaController*> BuildStressLevel(levelcheck::LevelSession& session, int cars) {
  const std::vector<CarAreaController*> areas = PlaceStressLevel(session, cars);
  for (CarAreaController* area : areas) area->MoveTheConvoy();
  session.RunFrames(60);  // past the speed ramp and the drive-off animations
  return areas;
}

void ReportCounters(benchmark::State& state, int cars, long long allocations) {
  const auto frames = static_cast<double>(state.iterations());
  state.counters["cars"] = cars;
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  // Wall time per car and frame, in microseconds: flat from 100 to 3,000 cars when the frame scales linearly.
  state.counters["us_per_car"] =
      benchmark::Counter(frames * cars * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One measured frame, kept out of line so a profiler can count the measured frames alone
// (valgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(levelcheck::LevelSession& session) {
  session.runtime().Tick(levelcheck::LevelSession::kFrame);
}

void BM_TrafficFrame(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  levelcheck::LevelSession session(gw::RunOptions::DefaultAssetsDir(), 0);
  const std::vector<CarAreaController*> areas = BuildStressLevel(session, cars);
  const long long allocationsBefore = benchsupport::AllocationCount();
  for (auto _ : state) MeasuredFrame(session);
  const long long allocations = benchsupport::AllocationCount() - allocationsBefore;
  int moving = 0;
  for (const CarAreaController* area : areas) {
    for (const auto& car : area->carControllers) moving += car && car->isMoving ? 1 : 0;
  }
  if (moving != cars) state.SkipWithError("not every car was still driving at the end");
  ReportCounters(state, cars, allocations);
  state.counters["broadphase_pairs"] = gw::PhysicsWorld::Current().broadphasePairCount();
  state.counters["trigger_pairs"] = gw::PhysicsWorld::Current().triggerPairCount();
}

// ---------------------------------------------------------------- the physics floor

// One collider of the stress level as the floor replays it: its box in the world now and how far it
// moves per second.
struct FloorCollider {
  btVector3 position;
  btQuaternion rotation;
  btVector3 halfExtents;
  btVector3 velocity;
  bool trigger = false;
};

struct FloorLoad {
  std::vector<FloorCollider> colliders;
  double raysPerStep = 0.;
};

btVector3 ToBt(const gw::Vector3& v) {
  return {v.x, v.y, v.z};
}

std::vector<FloorCollider> SnapshotColliders() {
  std::vector<FloorCollider> out;
  for (const gw::BoxCollider* box : gw::FindObjectsOfType<gw::BoxCollider>()) {
    if (!box->enabled()) continue;
    const gw::Transform& t = box->transform();
    const gw::Quaternion r = t.rotation();
    const gw::Vector3 scale = t.lossyScale();
    const gw::Vector3 half{std::abs(box->size.x * scale.x) * 0.5f, std::abs(box->size.y * scale.y) * 0.5f,
                           std::abs(box->size.z * scale.z) * 0.5f};
    out.push_back({ToBt(t.TransformPoint(box->center)), btQuaternion(r.x, r.y, r.z, r.w), ToBt(half),
                   btVector3(0.f, 0.f, 0.f), box->isTrigger});
  }
  return out;
}

// The stress level's colliders, their speeds over a second of driving, and the ray casts the game asked
// per physics step meanwhile.
FloorLoad MeasureGameLoad(int cars) {
  constexpr int kFrames = 60;
  levelcheck::LevelSession session(gw::RunOptions::DefaultAssetsDir(), 0);
  BuildStressLevel(session, cars);
  FloorLoad load;
  load.colliders = SnapshotColliders();
  const gw::PhysicsWorld& physics = gw::PhysicsWorld::Current();
  const long long raysBefore = physics.rayCastCount();
  const float fixedBefore = gw::Time::fixedTime();
  session.RunFrames(kFrames);
  const std::vector<FloorCollider> later = SnapshotColliders();
  const float steps =
      std::max(std::round((gw::Time::fixedTime() - fixedBefore) / gw::Time::fixedDeltaTime()), 1.f);
  load.raysPerStep = static_cast<double>(physics.rayCastCount() - raysBefore) / steps;
  const float seconds = kFrames * levelcheck::LevelSession::kFrame;
  for (size_t i = 0; i < load.colliders.size() && i < later.size(); ++i) {
    load.colliders[i].velocity = (later[i].position - load.colliders[i].position) / seconds;
  }
  return load;
}

// A bare Bullet world holding the level's colliders in the groups the game gives them: triggers meet
// everything, solid colliders without a body meet only triggers.
class FloorWorld {
 public:
  explicit FloorWorld(const std::vector<FloorCollider>& colliders) : colliders_(colliders) {
    world_.setForceUpdateAllAabbs(false);
    objects_.reserve(colliders.size());
    for (const FloorCollider& c : colliders) Add(c);
  }
  FloorWorld(const FloorWorld&) = delete;
  FloorWorld& operator=(const FloorWorld&) = delete;
  ~FloorWorld() {
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
  }

  // One fixed step: every collider moved, the world stepped, the overlaps read, then the ray casts. Kept
  // out of line so a profiler can count this alone (valgrind --toggle-collect='*FloorWorld::Step*').
  [[gnu::noinline]] void Step(float dt, int rays) {
    for (size_t i = 0; i < objects_.size(); ++i) {
      FloorCollider& c = colliders_[i];
      c.position += c.velocity * dt;
      objects_[i]->setWorldTransform(btTransform(c.rotation, c.position));
      world_.updateSingleAabb(objects_[i].get());
    }
    world_.stepSimulation(dt, 0, dt);
    CountOverlaps();
    for (int r = 0; r < rays; ++r) CastFromNextTrigger();
  }
  int overlaps() const { return overlaps_; }
  int broadphasePairs() const { return broadphase_.getOverlappingPairCache()->getNumOverlappingPairs(); }

 private:
  void Add(const FloorCollider& c) {
    shapes_.push_back(std::make_unique<btBoxShape>(c.halfExtents));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes_.back().get());
    object->setWorldTransform(btTransform(c.rotation, c.position));
    int group = 2;
    int mask = 1;
    if (c.trigger) {
      object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
      object->forceActivationState(DISABLE_DEACTIVATION);
      group = 1;
      mask = 3;
      triggers_.push_back(objects_.size());
    } else {
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    world_.addCollisionObject(object.get(), group, mask);
    objects_.push_back(std::move(object));
  }

  void CountOverlaps() {
    overlaps_ = 0;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        if (manifold->getContactPoint(p).getDistance() >= 0.f) continue;
        ++overlaps_;
        break;
      }
    }
  }

  void CastFromNextTrigger() {
    if (triggers_.empty()) return;
    next_ = (next_ + 1) % triggers_.size();
    const FloorCollider& c = colliders_[triggers_[next_]];
    const btVector3 forward = quatRotate(c.rotation, btVector3(0.f, 0.f, 1.f));
    const btVector3 to = c.position + forward * ColliderDetector::kLookAheadDistance;
    btCollisionWorld::AllHitsRayResultCallback hits(c.position, to);
    world_.rayTest(c.position, to, hits);
    benchmark::DoNotOptimize(hits.m_collisionObjects.size());
  }

  std::vector<FloorCollider> colliders_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<size_t> triggers_;
  size_t next_ = 0;
  int overlaps_ = 0;
};

void BM_TrafficFloor(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  const FloorLoad load = MeasureGameLoad(cars);
  FloorWorld floor(load.colliders);
  constexpr float kFixedStep = 0.02f;
  float accumulated = 0.f;
  double raysOwed = 0.;
  // The same steps per frame as the engine's fixed-step clock, and the game's ray casts spread over them.
  auto frame = [&] {
    accumulated += levelcheck::LevelSession::kFrame;
    while (accumulated >= kFixedStep) {
      accumulated -= kFixedStep;
      raysOwed += load.raysPerStep;
      const int rays = static_cast<int>(raysOwed);
      raysOwed -= rays;
      floor.Step(kFixedStep, rays);
    }
  };
  for (int i = 0; i < 60; ++i) frame();
  const long long allocationsBefore = benchsupport::AllocationCount();
  for (auto _ : state) frame();
  const long long allocations = benchsupport::AllocationCount() - allocationsBefore;
  ReportCounters(state, cars, allocations);
  state.counters["colliders"] = static_cast<double>(load.colliders.size());
  state.counters["rays_per_step"] = load.raysPerStep;
  state.counters["overlaps"] = floor.overlaps();
  state.counters["broadphase_pairs"] = floor.broadphasePairs();
}

// Enabling N cars: instantiating, injecting and waking them and their first frame, on a fresh session
// each time (made outside the timing). Linear in N when the time per car stays flat.
void BM_TrafficEnable(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  long long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<levelcheck::LevelSession>(gw::RunOptions::DefaultAssetsDir(), 0);
    state.ResumeTiming();
    const long long before = benchsupport::AllocationCount();
    benchmark::DoNotOptimize(PlaceStressLevel(*session, cars).size());
    allocations += benchsupport::AllocationCount() - before;
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["cars"] = cars;
  state.counters["allocs_per_car"] =
      static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * cars);
  state.counters["us_per_car"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * cars * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CarCounts(benchmark::internal::Benchmark* b) {
  for (const int cars : {100, 300, 1000, 2000, 3000}) b->Arg(cars);
  b->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_TrafficFrame)->Apply(CarCounts);
BENCHMARK(BM_TrafficFloor)->Apply(CarCounts);
BENCHMARK(BM_TrafficEnable)->Arg(300)->Arg(3000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
