// Per-frame cost of animators, as a grid of parked vehicles would run them: N animators (100, 1000) each
// with a looping scale tween in its state and two bool transitions to test. "Steady" stays in the state
// (one condition test and one tween seek per animator per frame); "Switching" flips the bool every frame,
// so every animator leaves its state and starts the other one's tween each frame (the worst case). Every
// iteration is one engine frame; read "seconds_per_animator" (e.g. 150n = 150 ns).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;

gw::AnimatorState Pulse(const char* name, float to) {
  gw::AnimatorTrack track;
  track.to = gw::Vector3(to, to, to);
  track.duration = 0.5f;
  track.loops = -1;
  track.loopType = gw::LoopType::Yoyo;
  gw::AnimatorState state;
  state.name = name;
  state.tracks = {track};
  return state;
}

gw::AnimatorTransition On(const char* from, const char* to, gw::AnimatorConditionMode mode) {
  gw::AnimatorCondition condition;
  condition.parameter = "isMoving";
  condition.mode = mode;
  gw::AnimatorTransition transition;
  transition.from = from;
  transition.to = to;
  transition.conditions = {condition};
  return transition;
}

std::vector<gw::Animator*> MakeAnimators(int count) {
  std::vector<gw::Animator*> animators;
  for (int i = 0; i < count; ++i) {
    gw::GameObject& object = gw::GameObject::Create("Vehicle");
    object.SetActive(false);
    gw::Animator& animator = object.AddComponent<gw::Animator>();
    gw::AnimatorParameter moving;
    moving.name = "isMoving";
    animator.parameters = {moving};
    animator.states = {Pulse("Idle", 1.1f), Pulse("Moving", 0.9f)};
    animator.transitions = {On("Idle", "Moving", gw::AnimatorConditionMode::If),
                            On("Moving", "Idle", gw::AnimatorConditionMode::IfNot)};
    object.SetActive(true);
    animators.push_back(&animator);
  }
  return animators;
}

void Run(benchmark::State& state, bool switching) {
  gw::Engine engine;
  const std::vector<gw::Animator*> animators = MakeAnimators(static_cast<int>(state.range(0)));
  const int moving = gw::Animator::StringToHash("isMoving");
  engine.Run(2, kFrameSeconds);
  bool value = false;
  for (auto _ : state) {
    if (switching) {
      value = !value;
      for (gw::Animator* animator : animators) animator->SetBool(moving, value);
    }
    engine.Tick(kFrameSeconds);
  }
  state.counters["seconds_per_animator"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(animators.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AnimatorsSteady(benchmark::State& state) {
  Run(state, false);
}
void BM_AnimatorsSwitching(benchmark::State& state) {
  Run(state, true);
}

BENCHMARK(BM_AnimatorsSteady)->Arg(100)->Arg(1000);
BENCHMARK(BM_AnimatorsSwitching)->Arg(100)->Arg(1000);

}  // namespace
