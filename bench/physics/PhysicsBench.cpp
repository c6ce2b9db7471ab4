// The physics hot paths of a busy level: one fixed step with 1,000 trigger volumes moved by their
// transforms (cars' detectors and bodies driving among 200 resting barriers, every overlap delivered to a
// behaviour), and 10,000 ray casts (closest hit, and every hit) among 1,000 resting colliders of all three
// shapes. Seeded, so every run measures the same scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Behaviour.h"

namespace {

using gw::Vector3;

// Side of the square field, centred on the origin: x and z run from -60 to 60.
constexpr float kArea = 120.f;

class StayCounter : public gw::Behaviour {
 public:
  void OnTriggerStay(gw::Collider&) override { ++stays; }
  void OnTriggerEnter(gw::Collider&) override { ++enters; }
  long stays = 0;
  long enters = 0;
};

// The braces evaluate left to right, so x is drawn before z. Changing the order or number of draws
// changes every later position from the same seed.
Vector3 RandomPoint(std::mt19937& random, float y = 0.f) {
  std::uniform_real_distribution<float> along(-kArea / 2.f, kArea / 2.f);
  return {along(random), y, along(random)};
}

void MovingTriggers(benchmark::State& state) {
  gw::Engine engine;
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    gw::GameObject& barrier = engine.world().CreateObject("barrier");
    barrier.transform().SetPosition(RandomPoint(random));
    barrier.AddComponent<gw::BoxCollider>().size = Vector3(3.f, 1.f, 0.3f);
  }
  // Keeps the starting point, so each step sets an absolute position and the cars circle their
  // origins instead of drifting away.
  struct Mover {
    gw::Transform* transform;
    Vector3 origin;
    float phase;
  };
  std::vector<Mover> movers;
  std::vector<StayCounter*> counters;
  for (int i = 0; i < 1000; ++i) {
    gw::GameObject& car = engine.world().CreateObject("car");
    const Vector3 origin = RandomPoint(random);
    car.transform().SetPosition(origin);
    auto& box = car.AddComponent<gw::BoxCollider>();
    box.isTrigger = true;
    box.size = Vector3(1.f, 1.f, 2.f);
    counters.push_back(&car.AddComponent<StayCounter>());
    movers.push_back({&car.transform(), origin, static_cast<float>(i)});
  }
  gw::PhysicsWorld& physics = engine.physics();
  float time = 0.f;
  for (auto _ : state) {
    // Advances by the same 0.02 as the physics step below, so the motion matches simulated time.
    time += 0.02f;
    for (const Mover& m : movers) {
      // Each car stays within 3 units of its origin on x and z, and its index as phase keeps the
      // cars out of step. Car 0 at time 0.02 is offset by about (0.06, 0, 3). These moves are part
      // of the measured time.
      m.transform->SetPosition(
          m.origin + Vector3(std::sin(time + m.phase) * 3.f, 0.f, std::cos(time * 0.7f + m.phase) * 3.f));
    }
    physics.Step(0.02f);
  }
  long stays = 0;
  // Enters and stays are added together, so an overlap counts from its first callback. The pair
  // count below is read once, after the last step, while callbacks are averaged over all steps.
  for (const StayCounter* c : counters) stays += c->stays + c->enters;
  state.counters["pairs"] = physics.triggerPairCount();
  state.counters["callbacks/step"] =
      benchmark::Counter(static_cast<double>(stays) / static_cast<double>(state.iterations()));
}
BENCHMARK(MovingTriggers)->Unit(benchmark::kMicrosecond);

class RayScene {
 public:
  RayScene() {
    std::mt19937 random(11);
    for (int i = 0; i < 1000; ++i) {
      gw::GameObject& go = engine.world().CreateObject("thing");
      go.transform().SetPosition(RandomPoint(random, static_cast<float>(i % 5)));
      go.transform().SetEulerAngles(Vector3(0.f, static_cast<float>(i * 37 % 360), 0.f));
      // The index modulo 3 picks exactly one shape per object: 334 boxes, 333 spheres and 333
      // capsules.
      if (i % 3 == 0) go.AddComponent<gw::BoxCollider>().size = Vector3(2.f, 1.f, 3.f);
      if (i % 3 == 1) go.AddComponent<gw::SphereCollider>().radius = 1.f;
      if (i % 3 == 2) go.AddComponent<gw::CapsuleCollider>().direction = i % 2 == 0 ? 0 : 2;
      // Looked up through the base type, whichever shape was added. Since 3 and 4 share no factor,
      // the 250 triggers include all three shapes: 0 is a box, 4 a sphere, 8 a capsule.
      go.GetComponent<gw::Collider>()->isTrigger = i % 4 == 0;
    }
    std::uniform_real_distribution<float> angle(0.f, 6.2831853f);
    for (int i = 0; i < 10000; ++i) {
      const float a = angle(random);
      // Rays start at height 1 and sink 0.05 per horizontal unit, so they cross height 0 after 20
      // units and end near -2 at the 60-unit limit.
      rays.emplace_back(RandomPoint(random, 1.f), Vector3(std::cos(a), -0.05f, std::sin(a)));
    }
    engine.physics().Step(0.02f);
  }
  gw::Engine engine;
  std::vector<gw::Ray> rays;
};

void RaycastClosest(benchmark::State& state) {
  RayScene scene;
  long hits = 0;
  for (auto _ : state) {
    gw::RaycastHit hit;
    for (const gw::Ray& ray : scene.rays) hits += gw::Physics::Raycast(ray, hit, 60.f) ? 1 : 0;
  }
  // The 10000 here must match the number of rays RayScene creates, or the share and the rate come
  // out wrong.
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * 10000);
  state.counters["rays"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 10000), benchmark::Counter::kIsRate);
}
BENCHMARK(RaycastClosest)->Unit(benchmark::kMillisecond);

void RaycastEvery(benchmark::State& state) {
  RayScene scene;
  // Declared outside the loop so that one vector serves all the casts.
  std::vector<gw::RaycastHit> hits;
  long total = 0;
  for (auto _ : state) {
    for (const gw::Ray& ray : scene.rays) {
      gw::Physics::RaycastAll(ray, hits, 60.f);
      total += static_cast<long>(hits.size());
    }
  }
  state.counters["hits/ray"] = static_cast<double>(total) / static_cast<double>(state.iterations() * 10000);
  state.counters["rays"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 10000), benchmark::Counter::kIsRate);
}
BENCHMARK(RaycastEvery)->Unit(benchmark::kMillisecond);

}  // namespace
