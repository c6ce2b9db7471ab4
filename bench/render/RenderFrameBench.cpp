// One frame of a busy level at phone resolution (1080x1920, and the window's default 540x960): 500 lit
// meshes of every primitive, a few of them fading, two smoke effects, and a full canvas of ~200 overlay
// quads, many of them text-sized sprites. Drawn offscreen through the headless context; the label
// names the GL renderer.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <optional>
#include <string>

#include "platform/app/Engine.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/HeadlessGlContext.h"

namespace gw {
namespace {

constexpr int kWidth = 1080;  // the canvas is laid out for the full phone resolution
constexpr int kHeight = 1920;
constexpr int kMeshes = 500;
constexpr int kOverlayQuads = 200;
constexpr int kTextSprites = 24;

void BuildLevel(World& world) {
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPositionAndRotation({0.f, 30.f, -20.f}, Quaternion::Euler(55.f, 0.f, 0.f));
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 14.f;
  world.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50.f, -30.f, 0.f});

  for (int i = 0; i < kMeshes; ++i) {
    GameObject& go = world.CreateObject("Piece");
    go.transform().SetPositionAndRotation(
        {Random::Range(-12.f, 12.f), Random::Range(0.f, 2.f), Random::Range(-20.f, 20.f)},
        Quaternion::Euler(0.f, Random::Range(0.f, 360.f), 0.f));
    go.transform().SetLocalScale(
        {Random::Range(0.5f, 2.f), Random::Range(0.5f, 1.5f), Random::Range(0.5f, 3.f)});
    MeshRenderer& renderer = go.AddComponent<MeshRenderer>();
    renderer.mesh = static_cast<PrimitiveMesh>(i % 4);  // cube, sphere, cylinder, capsule
    Material& m = renderer.material();
    m.color = Color::HSVToRGB(Random::value(), 0.7f, 0.9f);
    if (i % 10 == 0) m.color.a = 0.5f;  // fading pieces take the sorted, blended path
  }
  GameObject& ground = world.CreateObject("Ground");
  ground.AddComponent<MeshRenderer>().mesh = PrimitiveMesh::Plane;
  ground.transform().SetLocalScale({3.f, 1.f, 5.f});

  for (int i = 0; i < 2; ++i) {
    GameObject& smoke = world.CreateObject("Smoke");
    smoke.transform().SetPosition({static_cast<float>(i) * 4.f - 2.f, 1.f, 0.f});
    ParticleSystem& ps = smoke.AddComponent<ParticleSystem>();
    ps.emissionRate = 60.f;
    ps.startLifetime = 2.f;
    ps.startSpeed = 1.f;
    ps.startSize = 0.6f;
    ps.sizeEnd = 2.f;
    ps.colorEnd = Color::clear();
    ps.simulationSpace = ParticleSpace::World;
  }
}

// Text-line-sized sprites, as the UI's rasterised labels are.
void RegisterTextSprites() {
  for (int s = 0; s < kTextSprites; ++s) {
    Bitmap bitmap(256, 48);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        uint8_t* p = bitmap.pixel(x, y);
        p[0] = p[1] = p[2] = 255;
        p[3] = ((x / 9 + y / 12 + s) % 3 == 0) ? 255 : 0;
      }
    }
    SpriteLibrary::Instance().Set("bench.text." + std::to_string(s), std::move(bitmap));
  }
}

DrawList2D BuildCanvas() {
  DrawList2D canvas;
  for (int i = 0; i < kOverlayQuads; ++i) {
    Quad2D quad;
    const float x = static_cast<float>((i * 97) % (kWidth - 260));
    const float y = static_cast<float>((i * 53) % (kHeight - 60));
    if (i % 3 == 0) {
      quad.rect = {x, y, 240.f, 120.f};  // panels and buttons
      quad.color = {0.1f, 0.1f, 0.2f, 0.8f};
    } else {
      quad.rect = {x, y, 256.f, 48.f};
      quad.sprite = "bench.text." + std::to_string(i % kTextSprites);
    }
    if (i % 20 == 0) quad.clip = {0.f, 200.f, static_cast<float>(kWidth), 1200.f};  // scroll views
    canvas.Add(std::move(quad));
  }
  return canvas;
}

struct BenchScene {
  BenchScene() {
    Screen::SetSize(kWidth, kHeight);
    BuildLevel(engine.world());
    engine.Run(60);  // smoke fills up
    RegisterTextSprites();
    canvas = BuildCanvas();
  }
  Engine engine{5};
  DrawList2D canvas;
};

void BM_RenderFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::optional<HeadlessGlContext> context;
  try {
    context.emplace(width, height);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  GlRenderer renderer;
  BenchScene scene;
  Screen::SetSize(width, height);
  renderer.RenderFrame(scene.engine.world(), width, height, scene.canvas);  // first uploads
  glFinish();
  for (auto _ : state) {
    renderer.RenderFrame(scene.engine.world(), width, height, scene.canvas);
    glFinish();  // count the rasterising, not just the queueing
  }
  state.SetLabel(renderer.RendererName());
  state.counters["drawCalls"] = renderer.stats().drawCalls;
  state.counters["meshes"] = renderer.stats().meshes;
  state.counters["particles"] = renderer.stats().particles;
  state.counters["overlayQuads"] = renderer.stats().overlayQuads;
}
BENCHMARK(BM_RenderFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU part alone: walking the scene into the draw queue.
void BM_GatherScene(benchmark::State& state) {
  BenchScene scene;
  RenderQueue queue;
  for (auto _ : state) {
    queue.Gather(scene.engine.world());
    benchmark::DoNotOptimize(queue.opaque.data());
  }
}
BENCHMARK(BM_GatherScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gw
