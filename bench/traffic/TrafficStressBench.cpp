// The whole traffic game under load, as a frame of the play scene costs it: convoys of ten cars each, on
// side-by-side lanes, all released at once and driving towards targets far ahead, with every system the
// shipped play scene runs (path followers, front detectors and look-ahead dummies in the physics steps,
// per-car animations and tweens, emoji canvases in the UI layout, exhaust particles). One iteration is one
// frame of 1/60 s; the frames-per-second counter is simulated frames per second of wall time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "flow/level/ProjectContext.h"
#include "levelcheck/LevelSession.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/scene/World.h"
#include "traffic/area/CarAreaController.h"
#include "traffic/car/CarController.h"

namespace {

constexpr int kCarsPerConvoy = 10;
constexpr float kLaneSpacing = 1.6f;
constexpr float kQueueSpacing = 1.25f;
constexpr float kTargetDistance = 600.f;  // far enough to drive through the whole measurement
const char* const kColors[] = {"Blue",   "Green",    "Pink",   "Red",   "White",
                               "Orange", "NavyBlue", "Purple", "Yellow"};

// Replaces the level with `cars` cars in convoys of ten, built from the shipped templates and injected as
// the environment generator injects a level, then releases every convoy.
std::vector<CarAreaController*> BuildStressLevel(levelcheck::LevelSession& session, int cars) {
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
  for (CarAreaController* area : areas) area->MoveTheConvoy();
  session.RunFrames(60);  // past the speed ramp and the drive-off animations
  return areas;
}

void BM_TrafficFrame(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  levelcheck::LevelSession session(gw::RunOptions::DefaultAssetsDir(), 0);
  const std::vector<CarAreaController*> areas = BuildStressLevel(session, cars);
  for (auto _ : state) session.runtime().Tick(levelcheck::LevelSession::kFrame);
  int moving = 0;
  for (const CarAreaController* area : areas) {
    for (const auto& car : area->carControllers) moving += car && car->isMoving ? 1 : 0;
  }
  if (moving != cars) state.SkipWithError("not every car was still driving at the end");
  state.counters["cars"] = cars;
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_TrafficFrame)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
